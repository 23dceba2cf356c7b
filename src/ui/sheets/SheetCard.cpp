/*
 * Holds a sheet's content in a scroll area on a painted panel, and keeps keyboard use within it.
 * The owner calls `fit` to size the card and then `focusFirst` once it is shown; when the
 * content's layout changes, `resized` asks the owner to fit it again. Tab requests from the
 * controls climb to `focusNextPrevChild`, and keys they leave unused reach `keyPressEvent`. The
 * card never closes itself: Escape only emits `cancelled`, and Return clicks a button whose own
 * handler decides what follows.
 */
#include "ui/sheets/SheetCard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/kit/InputSource.h"
#include "ui/kit/SoftShadow.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

// A modal dialog named by its sheet's title.
class SheetCardAccessible : public QAccessibleWidget {
  public:
    explicit SheetCardAccessible(SheetCard* card) : QAccessibleWidget(card, QAccessible::Dialog) {}

    // An accessible name set on the card wins; otherwise the title is read afresh at each query,
    // so it cannot go stale.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const SheetCard*>(widget())->title();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }
};

// Returning nullptr lets Qt try its other factories for objects that are not cards.
QAccessibleInterface* sheetCardFactory(const QString& /*className*/, QObject* object) {
    if (auto* card = qobject_cast<SheetCard*>(object)) {
        return new SheetCardAccessible(card);
    }
    return nullptr;
}

void installSheetAccessibility() {
    // A function-local static is initialised once, so the factory is installed with the first card
    // and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(sheetCardFactory);
        return true;
    }();
    (void)installed;
}

// The keypad bit is removed before the comparison, so keypad Enter passes while Ctrl+Return and
// Shift+Return do not.
bool isReturn(const QKeyEvent* event) {
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    return others == Qt::NoModifier &&
           (event->key() == Qt::Key_Return || (event->key() == Qt::Key_Enter && keypad));
}

}  // namespace

SheetCard::SheetCard(QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content), scroller_(new QScrollArea(this)) {
    installSheetAccessibility();
    setObjectName(QStringLiteral("sheetCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);

    // The content scrolls only when the window is too short for the whole sheet.
    scroller_->setFrameShape(QFrame::NoFrame);
    // A scroll area accepts Tab focus by default, which would make it an extra stop among the
    // controls.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller_->setWidgetResizable(true);
    scroller_->setAutoFillBackground(false);
    scroller_->viewport()->setAutoFillBackground(false);
    scroller_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroller_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px 4px 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.22); border-radius: 4px;"
        " min-height: 30px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    scroller_->setWidget(content_);
    // The scroll area fills its widget's background; the card's rounded panel shows instead.
    content_->setAutoFillBackground(false);
    layout->addWidget(scroller_);
    content_->installEventFilter(this);
}

QRect SheetCard::bodyRect() const {
    return rect().adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
}

QString SheetCard::title() const { return content_->windowTitle(); }

// Content 400 wide and 500 high with 300 allowed gets a body of 300 and a card 336 high, 300 plus
// two margins of 18. It then scrolls, so the scroll bar's width is added to the 400 and the
// content is not squeezed. A limit of zero or less, from a very short window, counts as 1.
void SheetCard::fit(int maximumBodyHeight) {
    const bool fixedWidth = content_->minimumWidth() == content_->maximumWidth();
    const int width = fixedWidth ? content_->minimumWidth() : content_->sizeHint().width();
    const int height =
        content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
    const int bodyHeight = qMin(height, qMax(maximumBodyHeight, 1));
    const int bar = height > bodyHeight ? scroller_->verticalScrollBar()->sizeHint().width() : 0;
    scroller_->setFixedSize(width + bar, bodyHeight);
    setFixedSize(width + bar + 2 * shadowMargin, bodyHeight + 2 * shadowMargin);
}

// The focus chain runs through the whole window, hence the ancestor test. A widget with a focus
// proxy is skipped because focusing it would land on the proxy, which is a stop of its own.
bool SheetCard::takesTabFocus(const QWidget* widget) const {
    return widget != this && isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// Tries the content's focus proxy, then an enabled default button, then the first Tab stop. With
// none of these, focus stays where it is.
void SheetCard::focusFirst() {
    QWidget* first = content_->focusProxy();
    if (!first) {
        for (QPushButton* button : content_->findChildren<QPushButton*>()) {
            if (button->isDefault() && takesTabFocus(button)) {
                first = button;
                break;
            }
        }
    }
    // The chain is a ring, so arriving back at the card means all of it has been searched.
    for (QWidget* widget = nextInFocusChain(); !first && widget != this;
         widget = widget->nextInFocusChain()) {
        if (takesTabFocus(widget)) {
            first = widget;
        }
    }
    if (first) {
        // Opened from the keys, the sheet shows where the keys now act.
        first->setFocus(kit::programFocusReason());
        // A prefilled name is selected, so that typing replaces it.
        if (auto* field = qobject_cast<QLineEdit*>(first)) {
            field->selectAll();
        }
        scroller_->ensureWidgetVisible(first);
    }
}

bool SheetCard::focusNextPrevChild(bool next) {
    // Round the card's own controls in the window's focus order; nothing beneath is reached.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start)) {
        start = this;
    }
    QWidget* widget = start;
    // The start is tested last, so a lone control gets focus again, and a card without any stop
    // ends the loop.
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (takesTabFocus(widget)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            scroller_->ensureWidgetVisible(widget);
            break;
        }
    } while (widget != start);
    // True even when no stop was found, so the key counts as used.
    return true;
}

void SheetCard::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        emit cancelled();
        return;
    }
    if (isReturn(event)) {
        // Return that no focused control took (a text field's, say) presses the sheet's
        // default button, its main action, while that is enabled.
        for (QPushButton* button : content_->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                break;
            }
        }
        // Return stops here even if no button was pressed, and does not travel on to the layer.
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SheetCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_) {
        // The card's accessible name comes from this title, so a change has to be announced for
        // the card.
        if (event->type() == QEvent::WindowTitleChange) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        } else if (event->type() == QEvent::LayoutRequest) {
            emit resized();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SheetCard::paintEvent(QPaintEvent*) {
    // Shadow, fill and edge change only with the card's size: drawn once, then copied.
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: a card of 436 by 336 at ratio 2 needs a pixmap of 872 by 672, so
    // moving to a screen with another ratio redraws it too.
    if (frame_.size() != size() * ratio) {
        frame_ = QPixmap(size() * ratio);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        // The pen is 1 wide and centred on the path, so an inset of half that keeps the edge
        // within the body.
        outline.addRoundedRect(QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
        paintSoftShadow(painter, outline, shadowMargin, shadowDrop, 0.07);
        painter.setPen(QPen(theme::white(0.14), 1.0));
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawPath(outline);
    }
    QPainter(this).drawPixmap(0, 0, frame_);
}

}  // namespace velqora
