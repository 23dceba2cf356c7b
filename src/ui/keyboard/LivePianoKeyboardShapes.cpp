#include "ui/keyboard/LivePianoKeyboardShapes.h"

#include <QLinearGradient>
#include <algorithm>

namespace velqora::keyboard {

namespace {

// How far along each edge a corner reaches, in radii.
constexpr qreal reach = 1.52866483;

}  // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    if (rect.isEmpty()) {
        return path;
    }
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / (2 * reach));
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }

    // One corner drawn in a frame where (0, 0) is the rectangle's corner, u runs back along the
    // edge we arrive on and v along the edge we leave on; `at` maps (u, v) in radii to points.
    const auto corner = [&path, r](auto at) {
        path.cubicTo(at(1.08849323 * r, 0), at(0.86840689 * r, 0), at(0.66993427 * r, 0.06549600 * r));
        path.lineTo(at(0.63149399 * r, 0.07491100 * r));
        path.cubicTo(at(0.37282392 * r, 0.16905899 * r), at(0.16905899 * r, 0.37282392 * r),
                     at(0.07491100 * r, 0.63149399 * r));
        path.lineTo(at(0.06549600 * r, 0.66993427 * r));
        path.cubicTo(at(0, 0.86840689 * r), at(0, 1.08849323 * r), at(0, reach * r));
    };
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();

    path.moveTo(left + reach * r, top);
    path.lineTo(right - reach * r, top);
    corner([=](qreal u, qreal v) { return QPointF(right - u, top + v); });
    path.lineTo(right, bottom - reach * r);
    corner([=](qreal u, qreal v) { return QPointF(right - v, bottom - u); });
    path.lineTo(left + reach * r, bottom);
    corner([=](qreal u, qreal v) { return QPointF(left + u, bottom - v); });
    path.lineTo(left, top + reach * r);
    corner([=](qreal u, qreal v) { return QPointF(left + v, top + u); });
    path.closeSubpath();
    return path;
}

QBrush flatBrush(const QColor& color) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color);
    return gradient;
}

}  // namespace velqora::keyboard
