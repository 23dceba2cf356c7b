#include "ui/keyboard/LivePianoKeyboard.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

#include "ui/keyboard/LivePianoKeyboardAccessible.h"
#include "ui/keyboard/LivePianoKeyboardAppearance.h"
#include "ui/keyboard/LivePianoKeyboardGeometry.h"
#include "ui/keyboard/LivePianoKeyboardPainter.h"
#include "ui/keyboard/LivePianoKeyboardShadow.h"

namespace velqora {

namespace {

constexpr int focusAnimationMs = 120;

bool isPitchClass(int note) { return note >= 0 && note < 12; }

// The standard ease-out timing curve, cubic Bézier (0, 0) (0.58, 1).
QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

LivePianoKeyboard::LivePianoKeyboard(QWidget* parent)
    : QWidget(parent), painter_(std::make_unique<keyboard::KeyboardPainter>()) {
    setFixedHeight(static_cast<int>(keyboard::height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Low notes on the left in every language, as on the instrument.
    setLayoutDirection(Qt::LeftToRight);

    holdClock_ = keyboard::makeSteadyHoldClock();

    keyboard::installKeyboardAccessibility();
    followParent();
}

LivePianoKeyboard::~LivePianoKeyboard() { delete shadow_.data(); }

void LivePianoKeyboard::setCents(const std::vector<int>& cents) {
    for (int note = 0; note < 12; ++note) {
        // A short list reads as zeros for the missing notes; extra entries are ignored.
        const auto index = static_cast<size_t>(note);
        const int value = index < cents.size() ? cents[index] : 0;
        if (cents_[index] != value) {
            // Within tuned (or at zero) only the cents text changes: a drag repaints that
            // line, not the whole key and whatever lies over it (the note editor does).
            const bool sameFace = (cents_[index] != 0) == (value != 0);
            cents_[index] = value;
            if (sameFace) {
                update(painter_->centsLabelBounds(note, width()) & rect());
            } else {
                updateKey(note);
            }
            notifyAccessibleName(note);
        }
    }
}

void LivePianoKeyboard::setRoot(int root) {
    if (root == root_) {
        return;
    }
    const int previous = root_;
    root_ = root;
    updateKey(previous);
    updateKey(root_);
}

void LivePianoKeyboard::setKeyNames(const std::array<QString, 12>& names,
                                    const std::array<bool, 12>& dimmed) {
    for (std::size_t note = 0; note < names.size(); ++note) {
        if (names_[note] != names[note] || dimmed_[note] != dimmed[note]) {
            names_[note] = names[note];
            dimmed_[note] = dimmed[note];
            updateKey(static_cast<int>(note));
            notifyAccessibleName(static_cast<int>(note));
        }
    }
}

QString LivePianoKeyboard::keyName(int note) const {
    if (note < 0 || note >= 12) {
        return {};
    }
    return names_[static_cast<std::size_t>(note)].isEmpty() ? keyboard::noteName(note)
                                                            : names_[static_cast<std::size_t>(note)];
}

void LivePianoKeyboard::setOnTap(std::function<void(int)> onTap) { onTap_ = std::move(onTap); }

void LivePianoKeyboard::setOnHold(std::function<void(int)> onHold) { onHold_ = std::move(onHold); }

void LivePianoKeyboard::setOnSound(std::function<void(int, bool)> onSound) { onSound_ = std::move(onSound); }

namespace {

// The letter keys of a computer keyboard that sound C ... C′: the home row for the white keys,
// the row above for the black ones, as on a piano.
int semitoneOfLetter(int key) {
    constexpr std::array<int, 13> letters{Qt::Key_A, Qt::Key_W, Qt::Key_S, Qt::Key_E, Qt::Key_D,
                                          Qt::Key_F, Qt::Key_T, Qt::Key_G, Qt::Key_Y, Qt::Key_H,
                                          Qt::Key_U, Qt::Key_J, Qt::Key_K};
    const auto found = std::find(letters.begin(), letters.end(), key);
    return found == letters.end() ? -1 : static_cast<int>(found - letters.begin());
}

}  // namespace

void LivePianoKeyboard::sound(int note, bool down) {
    if (auto onSound = onSound_) {
        onSound(note, down);
    }
}

void LivePianoKeyboard::silenceLetterKeys() {
    for (std::size_t i = 0; i < lettersDown_.size(); ++i) {
        if (lettersDown_[i]) {
            lettersDown_[i] = false;
            sound(static_cast<int>(i), false);
        }
    }
}

std::optional<int> LivePianoKeyboard::focusedNote() const { return focusedNote_; }

int LivePianoKeyboard::cents(int note) const {
    return isPitchClass(note) ? cents_[static_cast<size_t>(note)] : 0;
}

QRectF LivePianoKeyboard::keyRect(int note) const { return keyboard::keyRect(note, width()); }

std::optional<int> LivePianoKeyboard::noteAt(QPointF point) const { return keyboard::noteAt(point, width()); }

QSize LivePianoKeyboard::sizeHint() const { return {1020, static_cast<int>(keyboard::height)}; }

// Below about this width the cents no longer fit on the black keys.
QSize LivePianoKeyboard::minimumSizeHint() const { return {480, static_cast<int>(keyboard::height)}; }

QRect LivePianoKeyboard::keyUpdateRect(int note) const {
    if (!isPitchClass(note)) {
        return {};
    }
    return keyboard::KeyboardPainter::keyPaintBounds(note, width()) & rect();
}

bool LivePianoKeyboard::isAnimating() const {
    return std::any_of(focusAnimations_.begin(), focusAnimations_.end(),
                       [](const QVariantAnimation* animation) {
                           return animation && animation->state() == QAbstractAnimation::Running;
                       });
}

void LivePianoKeyboard::showPlayedNote(int note) {
    if (isPitchClass(note)) {
        setFocusedNote(note);
    }
}

void LivePianoKeyboard::tapKey(int note) {
    if (!isPitchClass(note)) {
        return;
    }
    setFocusedNote(note);
    // A copy, so a callback that replaces the callbacks does not destroy itself mid-call.
    if (auto onTap = onTap_) {
        onTap(note);
    }
}

void LivePianoKeyboard::holdKey(int note) {
    if (!isPitchClass(note)) {
        return;
    }
    setFocusedNote(note);
    if (auto onHold = onHold_) {
        onHold(note);
    }
}

bool LivePianoKeyboard::pressIsHold() const {
    return press_ == Press::Held ||
           (press_ == Press::Pressing && holdClock_->nowMs() - pressedAtMs_ >= holdDelay);
}

void LivePianoKeyboard::dropPress() {
    press_ = Press::None;
    holdClock_->cancel();
}

void LivePianoKeyboard::setHoldClock(std::unique_ptr<keyboard::HoldClock> clock) {
    if (!clock) {
        return;
    }
    dropPress();
    holdClock_ = std::move(clock);
}

void LivePianoKeyboard::setFocusedNote(int note) {
    if (focusedNote_ == note) {
        return;
    }
    const std::optional<int> previous = focusedNote_;
    focusedNote_ = note;
    if (previous) {
        animateFocus(*previous, false);
    }
    animateFocus(note, true);
}

void LivePianoKeyboard::animateFocus(int note, bool focused) {
    const auto index = static_cast<size_t>(note);
    const qreal target = focused ? 1.0 : 0.0;
    QVariantAnimation*& animation = focusAnimations_[index];
    if (!isVisible()) {
        // Nobody sees it; settle at once and spend no timer on it.
        if (animation) {
            animation->stop();
        }
        focusAmount_[index] = target;
        updateKey(note);
        return;
    }
    if (!animation) {
        animation = new QVariantAnimation(this);
        animation->setDuration(focusAnimationMs);
        animation->setEasingCurve(easeOut());
        connect(animation, &QVariantAnimation::valueChanged, this,
                [this, note, index](const QVariant& value) {
                    focusAmount_[index] = value.toReal();
                    updateKey(note);
                });
    }
    animation->stop();
    animation->setStartValue(focusAmount_[index]);
    animation->setEndValue(target);
    animation->start();
}

void LivePianoKeyboard::updateKey(int note) {
    if (isPitchClass(note)) {
        update(keyUpdateRect(note));
    }
}

void LivePianoKeyboard::notifyAccessibleName(int note) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(note);
        QAccessible::updateAccessibility(&event);
    }
}

void LivePianoKeyboard::setMarkedNote(int note) {
    note = std::clamp(note, 0, 11);
    showMarker(true);
    if (note == markedNote_) {
        return;
    }
    updateKey(markedNote_);
    markedNote_ = note;
    updateKey(markedNote_);
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(note);
        QAccessible::updateAccessibility(&event);
    }
}

void LivePianoKeyboard::showMarker(bool show) {
    if (markerShown_ != show) {
        markerShown_ = show;
        updateKey(markedNote_);
    }
}

void LivePianoKeyboard::followParent() {
    if (parentWidget() && !isWindow() && !shadow_) {
        shadow_ = new keyboard::KeyboardShadow(this);
    } else if (shadow_) {
        shadow_->follow();
    }
    if (watchedParent_ != parentWidget()) {
        if (watchedParent_) {
            watchedParent_->removeEventFilter(this);
        }
        watchedParent_ = isWindow() ? nullptr : parentWidget();
        if (watchedParent_) {
            watchedParent_->installEventFilter(this);
        }
    }
    backdropChanged();
}

// The parent's look under the keyboard depends on both sizes (a gradient across the card)
// and on where the keyboard sits in it.
bool LivePianoKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedParent_ && event->type() == QEvent::Resize) {
        backdropChanged();
    }
    return QWidget::eventFilter(watched, event);
}

// Until the new backdrop is made the parent paints under the keyboard again, as for any
// translucent widget; it is made once the event loop is free, outside any paint.
void LivePianoKeyboard::backdropChanged() {
    backdrop_ = QImage();
    easeFrames_.clear();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (!backdropPending_ && watchedParent_) {
        backdropPending_ = true;
        QTimer::singleShot(0, this, &LivePianoKeyboard::makeBackdrop);
    }
}

void LivePianoKeyboard::makeBackdrop() {
    backdropPending_ = false;
    if (!watchedParent_ || !isVisible() || size().isEmpty()) {
        return;  // made when the keyboard is shown or sized again
    }
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The parent with its background and children (the shadow among them); the keyboard
    // itself paints nothing meanwhile.
    makingBackdrop_ = true;
    watchedParent_->render(&image, QPoint(), QRegion(geometry()),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    makingBackdrop_ = false;
    backdrop_ = image.convertToFormat(QImage::Format_RGB32);
    backdrop_.setDevicePixelRatio(ratio);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

bool LivePianoKeyboard::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            if (const auto note = noteAt(help->pos())) {
                QToolTip::showText(help->globalPos(), keyboard::keyToolTip(keyName(*note)), this,
                                   keyRect(*note).toAlignedRect());
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        case QEvent::ParentChange:
            followParent();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange: {
            const bool handled = QWidget::event(event);
            if (shadow_) {
                shadow_->follow();
            }
            const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
            if (placed || (event->type() == QEvent::Show && backdrop_.isNull())) {
                backdropChanged();
            }
            return handled;
        }

        default:
            break;
    }
    return QWidget::event(event);
}

void LivePianoKeyboard::paintEvent(QPaintEvent* event) {
    if (makingBackdrop_) {
        return;
    }
    if (!backdrop_.isNull() && backdrop_.devicePixelRatio() != devicePixelRatioF()) {
        QTimer::singleShot(0, this, &LivePianoKeyboard::backdropChanged);  // moved to another screen
    }
    QPainter painter(this);
    keyboard::KeyboardScene scene;
    scene.width = width();
    scene.cents = cents_;
    scene.root = root_;
    scene.names = names_;
    scene.dimmed = dimmed_;
    scene.focusAmount = focusAmount_;
    if (markerShown_ && hasFocus()) {
        scene.markedKey = markedNote_;
    }
    const bool onBackdrop = testAttribute(Qt::WA_OpaquePaintEvent) && !backdrop_.isNull();
    // One rectangle at a time: under a clip of several rectangles (two keys easing at once)
    // the raster engine cannot copy images directly and hands the fills to its worker
    // threads, which costs far more than the copies themselves.
    for (const QRect& rect : event->region()) {
        // A key part way through its focus change is drawn from pictures of its rectangle;
        // they hold the backdrop too, so only an opaque keyboard uses them.
        if (const auto easing = onBackdrop ? easeFrames_.keyFor(scene, rect) : std::nullopt) {
            easeFrames_.draw(painter, scene, *easing, rect, devicePixelRatioF(),
                             [this](QPainter& target, const keyboard::KeyboardScene& held,
                                    const QRect& area) { paintLayers(target, held, area); });
            continue;
        }
        paintLayers(painter, scene, rect);
    }
}

void LivePianoKeyboard::paintLayers(QPainter& painter, const keyboard::KeyboardScene& scene,
                                    const QRect& rect) {
    painter.setClipRect(rect);
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !backdrop_.isNull()) {
        // The point form copies only the clipped pixels; the rectangle form would copy the
        // whole image first.
        painter.drawImage(QPointF(0, 0), backdrop_);
    }
    painter_->paint(painter, scene, QRegion(rect));
}

void LivePianoKeyboard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    showMarker(false);  // a pointer user needs no keyboard marker
    const auto note = noteAt(event->position());
    holdClock_->cancel();
    if (!note) {
        press_ = Press::None;
        return;
    }
    press_ = Press::Pressing;
    pressNote_ = *note;
    pressPosition_ = event->position();
    pressedAtMs_ = holdClock_->nowMs();
    holdClock_->wakeAfter(holdDelay, [this] { holdTimeout(); });
    if (soundingPress_ >= 0) {
        sound(soundingPress_, false);
    }
    soundingPress_ = *note;
    sound(*note, true);
}

void LivePianoKeyboard::mouseMoveEvent(QMouseEvent* event) {
    if (press_ == Press::Pressing && QLineF(event->position(), pressPosition_).length() > maxHoldMovement) {
        // Strayed before the hold completed: neither a hold nor a click any more.
        press_ = Press::Cancelled;
        holdClock_->cancel();
        if (soundingPress_ >= 0) {
            sound(std::exchange(soundingPress_, -1), false);
        }
    }
}

void LivePianoKeyboard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Press press = press_;
    press_ = Press::None;
    holdClock_->cancel();
    if (soundingPress_ >= 0) {
        sound(std::exchange(soundingPress_, -1), false);
    }
    if (press != Press::Pressing) {
        return;  // no press on a key, a completed hold, or a press that strayed
    }
    if (QLineF(event->position(), pressPosition_).length() > maxHoldMovement) {
        return;
    }
    if (holdClock_->nowMs() - pressedAtMs_ >= holdDelay) {
        // The button was down long enough but the timer had not been served yet: it was a hold.
        holdKey(pressNote_);
    } else {
        tapKey(pressNote_);
    }
}

void LivePianoKeyboard::holdTimeout() {
    if (press_ == Press::Pressing) {
        press_ = Press::Held;
        holdKey(pressNote_);
    }
}

void LivePianoKeyboard::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (const int letter = semitoneOfLetter(event->key()); letter >= 0 && !(event->modifiers() & chord)) {
        // Auto-repeat of a held letter is no new note.
        if (!event->isAutoRepeat() && !lettersDown_[static_cast<std::size_t>(letter)]) {
            lettersDown_[static_cast<std::size_t>(letter)] = true;
            sound(letter, true);
        }
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            setMarkedNote(markedNote_ - 1);
            break;
        case Qt::Key_Right:
            setMarkedNote(markedNote_ + 1);
            break;
        case Qt::Key_Home:
            setMarkedNote(0);
            break;
        case Qt::Key_End:
            setMarkedNote(11);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            showMarker(true);
            if (shift) {
                holdKey(markedNote_);
            } else {
                // A tap from the keyboard sounds like a short click: the shortest note.
                sound(markedNote_, true);
                sound(markedNote_, false);
                tapKey(markedNote_);
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void LivePianoKeyboard::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            showMarker(true);
            break;
        case Qt::MouseFocusReason:
            showMarker(false);
            break;
        default:
            break;
    }
    updateKey(markedNote_);
    QWidget::focusInEvent(event);
}

void LivePianoKeyboard::keyReleaseEvent(QKeyEvent* event) {
    const int letter = semitoneOfLetter(event->key());
    if (letter < 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && lettersDown_[static_cast<std::size_t>(letter)]) {
        lettersDown_[static_cast<std::size_t>(letter)] = false;
        sound(letter, false);
    }
    event->accept();
}

void LivePianoKeyboard::focusOutEvent(QFocusEvent* event) {
    // A letter released while another widget has the focus is never seen here.
    silenceLetterKeys();
    updateKey(markedNote_);
    QWidget::focusOutEvent(event);
}

void LivePianoKeyboard::hideEvent(QHideEvent* event) {
    // A press the widget can no longer see the end of is dropped.
    dropPress();
    if (soundingPress_ >= 0) {
        sound(std::exchange(soundingPress_, -1), false);
    }
    silenceLetterKeys();
    QWidget::hideEvent(event);
}

}  // namespace velqora
