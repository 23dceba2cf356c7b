#include "ui/kit/WheelGuard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace velqora::kit {

namespace {

// Lives as a child of its control and filters only that control's events.
class WheelGuard : public QObject {
  public:
    explicit WheelGuard(QWidget* control) : QObject(control), control_(control) {
        control->installEventFilter(this);
    }

    bool chosen() const { return chosen_ && control_->hasFocus(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::FocusIn:
                follow(static_cast<QFocusEvent*>(event)->reason(), true);
                break;
            case QEvent::FocusOut:
                follow(static_cast<QFocusEvent*>(event)->reason(), false);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // A click on a control that already had focus (put there by the program)
                // chooses it too; the focus, if the control takes it, was given before this.
                chosen_ = true;
                break;
            case QEvent::Wheel:
                if (!chosen()) {
                    // Unaccepted and reported as handled: the control never sees it, and
                    // the application hands it on to the parent under the pointer.
                    event->ignore();
                    return true;
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void follow(Qt::FocusReason reason, bool in) {
        switch (reason) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::MouseFocusReason:
                chosen_ = in;
                break;
            // A pop-up list or menu opening and closing over the control, or the window
            // losing and regaining activation, hands the same focus back: no new choice.
            case Qt::PopupFocusReason:
            case Qt::ActiveWindowFocusReason:
                break;
            // Focus set by the program (a popover restoring it, for example) is not a choice.
            default:
                chosen_ = false;
                break;
        }
    }

    QWidget* control_;
    bool chosen_ = false;
};

}  // namespace

void guardWheel(QWidget* control) {
    if (!control) {
        return;
    }
    // A wheel over a control must not choose it either (pickers take focus from the wheel
    // by default, and that focus would then let the same event through).
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
        control->setFocusPolicy(Qt::StrongFocus);
    }
    new WheelGuard(control);
}

}  // namespace velqora::kit
