#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace velqora::keyboard {

// A rounded rectangle with continuous corners: the curvature eases into the straight edges
// instead of jumping at the start of a circular arc, which reads softer on large radii. The
// corners take about 1.53 × radius of each edge; the radius shrinks to fit small rectangles.
QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius);

// A brush of one colour that paints exactly what a solid brush would. The raster engine hands
// solid fills of tall shapes to worker threads and waits for them, and that hand-over costs
// ten times the fill itself; a gradient, even of one colour, is filled on the calling thread.
QBrush flatBrush(const QColor& color);

}  // namespace velqora::keyboard
