#include "ui/kit/InputSource.h"

#include <QApplication>
#include <QEvent>

namespace velqora::kit {

namespace {

bool fromKeyboard = false;

// Watches only the events the window system delivers, before any widget sees them.
class InputSourceWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->spontaneous()) {
            switch (event->type()) {
                case QEvent::KeyPress:
                    fromKeyboard = true;
                    break;
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                case QEvent::Wheel:
                case QEvent::TouchBegin:
                case QEvent::TabletPress:
                    fromKeyboard = false;
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void followInputSource() {
    static InputSourceWatch* watch = nullptr;
    if (watch == nullptr && qApp != nullptr) {
        watch = new InputSourceWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

bool lastInputFromKeyboard() { return fromKeyboard; }

Qt::FocusReason programFocusReason() { return fromKeyboard ? Qt::ShortcutFocusReason : Qt::OtherFocusReason; }

}  // namespace velqora::kit
