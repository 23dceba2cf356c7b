#include "ui/kit/AncestorBackdrop.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace velqora::kit {

AncestorBackdrop::AncestorBackdrop(QWidget* widget) : QObject(widget), widget_(widget) {
    widget_->installEventFilter(this);
    watchAncestors();
}

void AncestorBackdrop::watchAncestors() {
    for (const QPointer<QWidget>& ancestor : watched_) {
        if (ancestor) {
            ancestor->removeEventFilter(this);
        }
    }
    watched_.clear();
    for (QWidget* ancestor = widget_->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        watched_.emplace_back(ancestor);
        if (ancestor->isWindow()) {
            break;
        }
    }
}

bool AncestorBackdrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
            if (watched == widget_) {
                watchAncestors();
            }
            changed();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            changed();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void AncestorBackdrop::changed() {
    image_ = QImage();
    widget_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (!pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, &AncestorBackdrop::make);
    }
}

void AncestorBackdrop::make() {
    pending_ = false;
    // An ancestor may have been put into another parent since the chain was taken (a panel
    // built before its section), so the chain is taken again from where the widget is now.
    watchAncestors();
    if (!widget_->isVisible() || widget_->size().isEmpty() || watched_.empty()) {
        return;  // made when it is shown or placed again
    }
    const qreal ratio = widget_->devicePixelRatioF();
    QImage image(widget_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // From the window down to the parent, each ancestor on its own: a window paints its
    // background, the others what they paint themselves (an automatic fill included).
    for (auto it = watched_.rbegin(); it != watched_.rend(); ++it) {
        QWidget* ancestor = *it;
        if (ancestor == nullptr) {
            return;
        }
        const QRect area(widget_->mapTo(ancestor, QPoint(0, 0)), widget_->size());
        ancestor->render(&image, QPoint(), QRegion(area),
                         ancestor->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    image_ = image.convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    widget_->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

bool AncestorBackdrop::isCurrent() const {
    return !image_.isNull() && widget_->testAttribute(Qt::WA_OpaquePaintEvent) &&
           image_.devicePixelRatio() == widget_->devicePixelRatioF();
}

bool AncestorBackdrop::paint(QPainter& painter) const {
    if (!isCurrent()) {
        return false;
    }
    painter.drawImage(QPointF(0, 0), image_);
    return true;
}

}  // namespace velqora::kit
