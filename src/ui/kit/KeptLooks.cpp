#include "ui/kit/KeptLooks.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace velqora::kit {

void paintKeptLook(QWidget& widget, KeptLooks& looks, const QByteArray& key,
                   const std::function<void(QPainter&)>& draw) {
    if (const QImage* look = looks.object(key)) {
        QPainter painter(&widget);
        painter.drawImage(QPointF(0, 0), *look);
        return;
    }
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.setPen(QPen(widget.palette().brush(widget.foregroundRole()), 1));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setFont(widget.font());
        painter.setLayoutDirection(widget.layoutDirection());
        draw(painter);
    }
    {
        QPainter painter(&widget);
        painter.drawImage(QPointF(0, 0), image);
    }
    if (looks.totalCost() + image.sizeInBytes() <= looks.maxCost()) {
        looks.insert(key, new QImage(image), image.sizeInBytes());
    }
}

}  // namespace velqora::kit
