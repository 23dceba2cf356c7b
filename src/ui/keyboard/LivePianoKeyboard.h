#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/keyboard/HoldClock.h"
#include "ui/keyboard/LivePianoKeyboardEaseFrames.h"

class QVariantAnimation;

namespace velqora {

namespace keyboard {
class KeyboardPainter;
class KeyboardShadow;
}  // namespace keyboard

// The one-octave keyboard: draws the twelve keys with their names and cents, marks the root
// and the last touched key, and reports clicks and holds. It changes no tuning data.
//
// Gestures, per key: a press held for holdDelay without the pointer straying more than
// maxHoldMovement points (straight-line distance) from where it went down is a hold, reported
// while the button is still down, and its release is no click; a press released sooner is a
// click; a press that strays further is neither.
//
// From the keyboard (once the widget has focus, e.g. by Tab): Left/Right move the marker by
// one semitone, Home/End jump to C/B, Space or Enter clicks the marked key and Shift+Space or
// Shift+Enter holds it. The letter keys A W S E D F T G Y H U J K, laid out like a piano's
// keys, only sound C ... C′ while held (see setOnSound); they leave the marker where it is and
// send nothing, so they live beside the arrows and Space.
//
// Its drop shadow is painted by a sibling widget (keyboard::KeyboardShadow) that it keeps just
// under itself in its parent, so give it a plain container as parent (not a QSplitter, which
// would take the shadow for a pane).
class LivePianoKeyboard : public QWidget {
    Q_OBJECT
  public:
    explicit LivePianoKeyboard(QWidget* parent = nullptr);
    ~LivePianoKeyboard() override;

    // Inputs; each repaints only the keys whose look changed.
    void setCents(const std::vector<int>& cents);  // twelve entries, index = pitch class
    void setRoot(int root);
    // How each key is named (an empty name: the plain one) and which keys the tuning's mode
    // leaves out, which are drawn dimmed.
    void setKeyNames(const std::array<QString, 12>& names, const std::array<bool, 12>& dimmed);
    // The key's name as shown, and whether it is dimmed.
    QString keyName(int note) const;
    bool isDimmed(int note) const {
        return note >= 0 && note < 12 && dimmed_[static_cast<std::size_t>(note)];
    }
    void setOnTap(std::function<void(int note)> onTap);
    void setOnHold(std::function<void(int note)> onHold);
    // Told when a key begins and stops sounding: a press on a key (down until its release, or
    // until it strays), and a held letter key; `note` counts semitones up from C, 0 ... 12.
    void setOnSound(std::function<void(int note, bool down)> onSound);

    std::optional<int> focusedNote() const;
    // Lights the key of pitch class `note` (0 ... 11) as the last one touched, for a note
    // played elsewhere (a MIDI controller); calls nothing.
    void showPlayedNote(int note);

    // Geometry, in widget coordinates, for the current width (also used by tests).
    QRectF keyRect(int note) const;
    // The key under `point` (black keys win over white keys), or nullopt.
    std::optional<int> noteAt(QPointF point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int holdDelay = 450;           // milliseconds
    static constexpr qreal maxHoldMovement = 10.0;  // points

    int cents(int note) const;
    int root() const { return root_; }
    // The key the keyboard-navigation marker is on.
    int markedNote() const { return markedNote_; }
    // The widget area a change of key `note` repaints.
    QRect keyUpdateRect(int note) const;
    // True while a focus change is still easing in or out.
    bool isAnimating() const;

    // Clicking and holding as the pointer and the keyboard do, for keyboard and
    // accessibility actions: sets the focus, then calls the callback.
    void tapKey(int note);
    void holdKey(int note);

    // For something in front of the keyboard that lets a press through only to see whether
    // it becomes a hold (an open note editor): whether the press now down on a key is a hold,
    // or will be reported as one at its release; and a way to forget a press whose release
    // the keyboard is not going to see.
    bool pressIsHold() const;
    void dropPress();

    // Replaces the clock that times holds (the steady clock by default), dropping a press now
    // down; for tests that decide themselves how long a press lasts.
    void setHoldClock(std::unique_ptr<keyboard::HoldClock> clock);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    enum class Press { None, Pressing, Held, Cancelled };

    void setFocusedNote(int note);
    void sound(int note, bool down);
    void silenceLetterKeys();
    void animateFocus(int note, bool focused);
    void updateKey(int note);
    void setMarkedNote(int note);
    void showMarker(bool show);
    void holdTimeout();
    void notifyAccessibleName(int note);
    void followParent();
    void backdropChanged();
    void makeBackdrop();
    // Paints `rect` layer by layer: the backdrop when there is one, then the keyboard.
    void paintLayers(QPainter& painter, const keyboard::KeyboardScene& scene, const QRect& rect);

    std::array<int, 12> cents_{};
    int root_ = 0;
    std::array<QString, 12> names_{};
    std::array<bool, 12> dimmed_{};
    std::function<void(int)> onTap_;
    std::function<void(int)> onHold_;
    std::function<void(int, bool)> onSound_;
    int soundingPress_ = -1;              // the key a pointer press sounds, or -1
    std::array<bool, 13> lettersDown_{};  // letter keys held, by semitone from C
    std::optional<int> focusedNote_;

    std::array<qreal, 12> focusAmount_{};
    std::array<QVariantAnimation*, 12> focusAnimations_{};

    Press press_ = Press::None;
    int pressNote_ = -1;
    QPointF pressPosition_;
    qint64 pressedAtMs_ = 0;
    std::unique_ptr<keyboard::HoldClock> holdClock_;

    int markedNote_ = 0;
    bool markerShown_ = false;

    // What the parent and the shadow show under the keyboard, so that a key's repaint need not
    // repaint them: while it is current the keyboard paints every pixel itself (opaque).
    QImage backdrop_;
    bool backdropPending_ = false;
    bool makingBackdrop_ = false;
    QPointer<QWidget> watchedParent_;

    std::unique_ptr<keyboard::KeyboardPainter> painter_;
    keyboard::EaseFrames easeFrames_;
    QPointer<keyboard::KeyboardShadow> shadow_;
};

}  // namespace velqora
