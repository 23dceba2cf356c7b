#include "ui/sheets/SheetLayer.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/kit/Theme.h"
#include "ui/sheets/SheetCard.h"

namespace velqora {

SheetLayer::SheetLayer(QWidget* content, QWidget* window)
    : QWidget(window), card_(new SheetCard(content, this)) {
    setObjectName(QStringLiteral("sheetLayer"));
    // Nothing beneath shows its own cursor while the sheet is up.
    setCursor(Qt::ArrowCursor);
    connect(card_, &SheetCard::cancelled, this, &SheetLayer::cancelled);
    connect(card_, &SheetCard::resized, this, &SheetLayer::place);
    window->installEventFilter(this);
    hide();
}

SheetLayer::~SheetLayer() {
    if (QWidget* window = parentWidget()) {
        window->removeEventFilter(this);
    }
}

void SheetLayer::present() {
    if (isVisible()) {
        return;
    }
    place();
    raise();
    focusBefore_ = QApplication::focusWidget();
    // What lies beneath is out of reach for the sheet's time, to the keys (shortcuts too) and
    // to assistive technology alike; another sheet shown over this one does the same to it.
    for (QObject* child : parentWidget()->children()) {
        auto* beneath = qobject_cast<QWidget*>(child);
        if (beneath != nullptr && beneath != this && beneath->isEnabled() && !beneath->isWindow()) {
            beneath->setEnabled(false);
            disabledBeneath_.append(beneath);
        }
    }
    show();
    card_->focusFirst();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { keepFocusInside(now); });
    QAccessibleEvent started(card_, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&started);
}

void SheetLayer::withdraw() {
    if (!isVisible()) {
        return;
    }
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    QAccessibleEvent ended(card_, QAccessible::DialogEnd);
    QAccessible::updateAccessibility(&ended);
    for (const QPointer<QWidget>& beneath : std::as_const(disabledBeneath_)) {
        if (beneath) {
            beneath->setEnabled(true);
        }
    }
    disabledBeneath_.clear();
    // Focus leaves the card before it hides, so Qt does not hand it to some other control.
    if (focusBefore_ && focusBefore_->isVisible() && !isAncestorOf(focusBefore_)) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    } else if (isAncestorOf(QApplication::focusWidget())) {
        QApplication::focusWidget()->clearFocus();
    }
    focusBefore_.clear();
    hide();
}

void SheetLayer::keepFocusInside(QWidget* now) {
    // A control beneath that got focus (by a program, not by the user, who cannot reach it)
    // hands it back to the card. A sheet that opened over this one keeps the focus it took.
    if (!now || now->window() != window() || now == card_ || card_->isAncestorOf(now)) {
        return;
    }
    for (QWidget* up = now->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<SheetLayer*>(up)) {
            return;
        }
    }
    card_->focusFirst();
}

void SheetLayer::place() {
    const QWidget* window = parentWidget();
    if (!window) {
        return;
    }
    setGeometry(window->rect());
    card_->fit(height() - 2 * edgeGap);
    card_->move((width() - card_->width()) / 2, edgeGap - SheetCard::shadowMargin);
}

bool SheetLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SheetLayer::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), theme::black(0.42));
}

// Every pointer event that lands on the dimmed layer ends here.
void SheetLayer::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SheetLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SheetLayer::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void SheetLayer::wheelEvent(QWheelEvent* event) { event->accept(); }
void SheetLayer::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace velqora
