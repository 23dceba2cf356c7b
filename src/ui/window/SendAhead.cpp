#include "ui/window/SendAhead.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "midi/MIDIManager.h"

namespace velqora {

namespace {

// Far below the MIDI output's linger (a second), far above the spread of one press's events.
constexpr qint64 repeatAfterMs = 200;

bool startsAnAction(QEvent::Type type) {
    switch (type) {
        case QEvent::Enter:  // the pointer on its way to a key or a control
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::KeyPress:
            return true;
        default:
            return false;
    }
}

}  // namespace

SendAhead::SendAhead(QWidget& window, MIDIManager& midi) : QObject(&window), window_(window), midi_(midi) {
    QApplication::instance()->installEventFilter(this);
}

bool SendAhead::eventFilter(QObject* watched, QEvent* event) {
    if (!startsAnAction(event->type()) || (sinceLast_.isValid() && sinceLast_.elapsed() < repeatAfterMs)) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window() == window_.window()) {
        sinceLast_.start();
        midi_.prepareToSend();
    }
    return false;
}

}  // namespace velqora
