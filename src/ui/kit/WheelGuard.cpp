#include "ui/kit/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QWheelEvent>
#include <QWidget>

namespace velqora::kit {

namespace {

// Lives as a child of its page and watches the wheel events that reach the page's viewport,
// whether the pointer was over the viewport itself or over a child that let them through.
class PageWheelLatch : public QObject {
  public:
    explicit PageWheelLatch(QAbstractScrollArea* page) : QObject(page), viewport_(page->viewport()) {
        setObjectName(name());
        viewport_->installEventFilter(this);
    }

    // Found by name: the class has no meta-object of its own to be found by.
    static QString name() { return QStringLiteral("velqoraPageWheelLatch"); }
    static PageWheelLatch* of(QWidget* page) {
        return static_cast<PageWheelLatch*>(page->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }

    QWidget* viewport() const { return viewport_; }

    // True while `event` belongs to a gesture that already went to the page. Timestamps
    // count up in milliseconds; one that went backwards (a wrapped clock) starts anew.
    bool holds(const QWheelEvent* event) const {
        return engaged_ && event->timestamp() >= last_ && event->timestamp() - last_ < wheelRestMilliseconds;
    }

    void release() { engaged_ = false; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_) {
            // Only a wheel event is one: any other must not be taken for one.
            const auto* wheel = event->type() == QEvent::Wheel ? static_cast<QWheelEvent*>(event) : nullptr;
            // A touchpad's start and end carry no movement and scroll nothing: they are
            // declined by a chosen slider too, and must not take its gesture away.
            if (wheel != nullptr && !(wheel->angleDelta().isNull() && wheel->pixelDelta().isNull())) {
                engaged_ = true;
                last_ = wheel->timestamp();
            } else if (event->type() == QEvent::MouseButtonPress) {
                release();
            }
        }
        return false;
    }

  private:
    QWidget* viewport_;
    bool engaged_ = false;
    unsigned long last_ = 0;
};

// The latch of the page that scrolls `control`, if that page has one.
PageWheelLatch* latchAbove(QWidget* control) {
    for (QWidget* above = control->parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(above) != nullptr) {
            PageWheelLatch* latch = PageWheelLatch::of(above);
            if (latch != nullptr && latch->viewport()->isAncestorOf(control)) {
                return latch;
            }
        }
    }
    return nullptr;
}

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
                choose(true, true);
                // A click is a new start: the wheel that follows is not the page's gesture.
                if (PageWheelLatch* latch = latchAbove(control_)) {
                    latch->release();
                }
                break;
            case QEvent::Leave:
                // A click chose what lay under the pointer; once the pointer has gone, a
                // wheel coming back over the control is scrolling, not setting.
                if (byClick_) {
                    choose(false, false);
                }
                break;
            case QEvent::Wheel: {
                const PageWheelLatch* latch = latchAbove(control_);
                if (!chosen() || (latch != nullptr && latch->holds(static_cast<QWheelEvent*>(event)))) {
                    // Unaccepted and reported as handled: the control never sees it, and
                    // the application hands it on to the parent under the pointer.
                    event->ignore();
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    void choose(bool chosen, bool byClick) {
        chosen_ = chosen;
        byClick_ = chosen && byClick;
    }

    void follow(Qt::FocusReason reason, bool in) {
        switch (reason) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                choose(in, false);
                break;
            case Qt::MouseFocusReason:
                choose(in, true);
                break;
            // A pop-up list or menu opening and closing over the control, or the window
            // losing and regaining activation, hands the same focus back: no new choice.
            case Qt::PopupFocusReason:
            case Qt::ActiveWindowFocusReason:
                break;
            // Focus set by the program (a popover restoring it, for example) is not a choice.
            default:
                choose(false, false);
                break;
        }
    }

    QWidget* control_;
    bool chosen_ = false;
    bool byClick_ = false;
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

void latchWheelToPage(QAbstractScrollArea* page) {
    if (page != nullptr && PageWheelLatch::of(page) == nullptr) {
        new PageWheelLatch(page);
    }
}

}  // namespace velqora::kit
