#include "ui/kit/SoftShadow.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/Theme.h"

namespace velqora {

void paintSoftShadow(QPainter& painter, const QPainterPath& outline, int spread, int drop, double strength) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QPainterPath dropped = outline.translated(0, drop);
    for (int step = spread; step > 0; step -= 2) {
        const double weight = 1.0 - double(step) / spread;
        painter.setPen(
            QPen(theme::black(strength * weight), step * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(dropped);
    }
    painter.restore();
}

}  // namespace velqora
