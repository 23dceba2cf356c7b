#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "ui/keyboard/LivePianoKeyboardBlur.h"

namespace velqora::keyboard {

// The keyboard's drop shadow. A widget cannot paint outside its own rectangle and the shadow
// falls mostly below the keyboard, so it is painted by this sibling: stacked just under the
// keyboard in the same parent, following its geometry and visibility, taking no input.
class KeyboardShadow : public QWidget {
    Q_OBJECT
  public:
    explicit KeyboardShadow(QWidget* keyboard);

    // How far the shadow reaches past the keyboard on each side.
    static QMargins reach();

    // Places the shadow under the keyboard again (after a move, resize, restack or reparent).
    void follow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> keyboard_;
    BlurredShape cache_;
    QSize cachedSize_;
    qreal cachedRatio_ = 0;
};

}  // namespace velqora::keyboard
