#pragma once

#include <QPainterPath>
#include <QRectF>

namespace velqora::keyboard {

// A rounded rectangle with continuous corners: the curvature eases into the straight edges
// instead of jumping at the start of a circular arc, which reads softer on large radii. The
// corners take about 1.53 × radius of each edge; the radius shrinks to fit small rectangles.
QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius);

}  // namespace velqora::keyboard
