#include "ui/kit/Popover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/kit/InputSource.h"
#include "ui/kit/SoftShadow.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

constexpr qreal bodyRadius = 12;

bool isPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace

Popover::Popover(QWidget* content, QWidget* window) : QWidget(window), content_(content) {
    setObjectName(QStringLiteral("popover"));
    auto* layout = new QVBoxLayout(this);
    // Room for the soft shadow around the body and the arrow above it.
    layout->setContentsMargins(shadowMargin, shadowMargin + arrowHeight, shadowMargin, shadowMargin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    content_->setParent(this);
    layout->addWidget(content_);
    hide();
}

Popover::~Popover() { qApp->removeEventFilter(this); }

QRect Popover::bodyRect() const { return content_->geometry(); }

void Popover::present(QPoint anchor) {
    anchor_ = anchor;
    const bool wasVisible = isVisible();
    adjustSize();
    place();
    raise();
    show();
    if (!wasVisible) {
        qApp->installEventFilter(this);
        focusBefore_ = QApplication::focusWidget();
        // Keyboard users land on the first control inside. Opened by a click, the program put
        // it there, not the user, so a slider there neither shows a ring nor takes the wheel
        // until it is chosen; opened from the keys, it shows its ring as the keys' focus does.
        moveFocus(true, kit::programFocusReason());
    }
}

void Popover::setAnchor(QPoint anchor) {
    anchor_ = anchor;
    if (isVisible()) {
        place();
    }
}

void Popover::place() {
    const QWidget* window = parentWidget();
    int x = anchor_.x() - width() / 2;
    if (window) {
        x = qBound(0, x, qMax(0, window->width() - width()));
    }
    move(x, anchor_.y() - shadowMargin);
}

void Popover::letHoldsThrough(QWidget* surface, std::function<bool()> isHold,
                              std::function<void()> dropPress) {
    holdSurface_ = surface;
    isHold_ = std::move(isHold);
    dropPress_ = std::move(dropPress);
}

bool Popover::isOnHoldSurface(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return holdSurface_ && widget && (widget == holdSurface_ || holdSurface_->isAncestorOf(widget));
}

void Popover::withdraw() {
    if (!isVisible()) {
        return;
    }
    if (pressThrough_ != Qt::NoButton) {
        // Closed (by Escape, say) while a press let through is still down: it ends here.
        pressThrough_ = Qt::NoButton;
        if (dropPress_) {
            dropPress_();
        }
    }
    qApp->removeEventFilter(this);
    hide();
    if (focusBefore_ && focusBefore_->isVisible()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
    focusBefore_.clear();
}

void Popover::dismiss() {
    withdraw();
    emit dismissed();
}

bool Popover::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible()) {
        return false;
    }
    if (isPress(event) && watched->isWidgetType()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint inside = mapFromGlobal(mouse->globalPosition().toPoint());
        // Outside the body (the shadow margin counts as outside), the click only dismisses,
        // unless it lands where a hold may follow; that is decided at its release.
        if (!bodyRect().adjusted(0, -arrowHeight, 0, 0).contains(inside)) {
            if (isOnHoldSurface(watched) &&
                (pressThrough_ == Qt::NoButton || pressThrough_ == mouse->button())) {
                pressThrough_ = mouse->button();
                return false;
            }
            dismiss();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && pressThrough_ != Qt::NoButton &&
               static_cast<QMouseEvent*>(event)->button() == pressThrough_ && isOnHoldSurface(watched)) {
        pressThrough_ = Qt::NoButton;
        if (isHold_ && isHold_()) {
            return false;
        }
        if (dropPress_) {
            dropPress_();
        }
        dismiss();
        return true;
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return false;
}

bool Popover::focusNextPrevChild(bool next) {
    return moveFocus(next, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Popover::moveFocus(bool next, Qt::FocusReason reason) {
    QList<QWidget*> chain;
    for (QWidget* widget : content_->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(this) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            chain.append(widget);
        }
    }
    if (chain.isEmpty()) {
        return false;
    }
    // Order the controls as they read: top to bottom, left to right.
    std::sort(chain.begin(), chain.end(), [this](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0));
        const QPoint pb = b->mapTo(this, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const qsizetype current = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    const qsizetype target =
        current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    chain[target]->setFocus(reason);
    return true;
}

void Popover::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QRect body = bodyRect();
    const int tipX =
        qRound(qBound(body.left() + bodyRadius + arrowWidth / 2.0, qreal(mapFromParent(anchor_).x()),
                      body.right() - bodyRadius - arrowWidth / 2.0));
    // The frame (shadow, arrow, edge) is drawn once per shape and reused: the slider's
    // repaints inside the body then cost only a copy.
    if (frame_.size() != size() * ratio || frameBody_ != body || frameTipX_ != tipX) {
        frame_ = QPixmap(size() * ratio);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        paintFrame(painter, body, tipX);
        frameBody_ = body;
        frameTipX_ = tipX;
    }
    QPainter(this).drawPixmap(0, 0, frame_);
}

void Popover::paintFrame(QPainter& painter, const QRectF& body, qreal tipX) const {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(body, bodyRadius, bodyRadius);
    QPainterPath arrow;
    arrow.moveTo(tipX - arrowWidth / 2.0, body.top() + 1);
    arrow.quadTo(tipX - 3, body.top() - arrowHeight + 1.5, tipX, body.top() - arrowHeight);
    arrow.quadTo(tipX + 3, body.top() - arrowHeight + 1.5, tipX + arrowWidth / 2.0, body.top() + 1);
    arrow.closeSubpath();
    outline = outline.united(arrow);

    paintSoftShadow(painter, outline, shadowMargin, 4);
    painter.setPen(QPen(theme::white(0.14), 1.0));
    painter.setBrush(theme::rgb(0.12, 0.13, 0.15));
    painter.drawPath(outline);
}

}  // namespace velqora
