/*
 * Paints a blurred, rounded shadow behind the keyboard widget from one kept image. follow() sizes
 * this widget to the keyboard's geometry plus reach(), and paintEvent() uses the same margins to
 * put the image back in place, so the two must agree. The image is blurred again when the
 * keyboard's size or the pixel ratio differs from the last paint; a mere move reuses it.
 */
#include "ui/keyboard/LivePianoKeyboardShadow.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/keyboard/LivePianoKeyboardGeometry.h"
#include "ui/keyboard/LivePianoKeyboardShapes.h"
#include "ui/kit/Theme.h"

namespace velqora::keyboard {

namespace {

constexpr qreal blur = 14;
constexpr int offsetY = 8;
constexpr qreal opacity = 0.45;

}  // namespace

KeyboardShadow::KeyboardShadow(QWidget* keyboard) : QWidget(keyboard->parentWidget()), keyboard_(keyboard) {
    setObjectName(QStringLiteral("keyboardShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    follow();
}

QMargins KeyboardShadow::reach() {
    // blurredShape keeps 1.5 × blur + 1 points around the shape.
    const int spread = static_cast<int>(std::ceil(1.5 * blur + 1));
    // With blur 14 the spread is ceil(22) = 22, so the margins are 22 left, 14 above, 22 right and
    // 30 below.
    return {spread, spread - offsetY, spread, spread + offsetY};
}

void KeyboardShadow::follow() {
    if (!keyboard_ || keyboard_->isWindow() || keyboard_->parentWidget() == nullptr) {
        hide();
        return;
    }
    if (parentWidget() != keyboard_->parentWidget()) {
        // setParent() hides the widget and stackUnder() needs a sibling, so reparenting comes
        // before stacking and showing.
        setParent(keyboard_->parentWidget());
    }
    setGeometry(keyboard_->geometry().marginsAdded(reach()));
    stackUnder(keyboard_);
    // isHidden() rather than isVisible(): a keyboard whose parent is not shown yet still gets its
    // shadow.
    setVisible(!keyboard_->isHidden());
}

void KeyboardShadow::paintEvent(QPaintEvent* event) {
    if (!keyboard_) {
        return;
    }
    const QSize size = keyboard_->size();
    const qreal ratio = devicePixelRatioF();
    if (size != cachedSize_ || ratio != cachedRatio_) {
        cachedSize_ = size;
        cachedRatio_ = ratio;
        cache_ = blurredShape(continuousRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius), blur,
                              theme::black(opacity), ratio);
    }
    QPainter painter(this);
    const QMargins margins = reach();
    // A rectangle at a time, so each is a plain copy (see LivePianoKeyboard::paintEvent).
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(cache_.origin + QPointF(margins.left(), margins.top() + offsetY), cache_.image);
    }
}

}  // namespace velqora::keyboard
