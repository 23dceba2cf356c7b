#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace velqora::keyboard {

// A soft shadow or glow of a shape, rendered once and then drawn as an image: far cheaper
// than blurring on every paint.
struct BlurredShape {
    QImage image;    // carries the device pixel ratio it was made for
    QPointF origin;  // where the image's top-left goes, in the path's coordinates
};

// `path` filled with `color` and blurred by `blurRadius` points (a Gaussian of standard
// deviation blurRadius / 2, as soft shadows are usually specified). When `mask` is not
// empty the result is cut to it afterwards.
BlurredShape blurredShape(const QPainterPath& path, qreal blurRadius, const QColor& color,
                          qreal devicePixelRatio, const QPainterPath& mask = {});

}  // namespace velqora::keyboard
