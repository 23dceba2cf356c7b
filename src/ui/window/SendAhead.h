#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace velqora {

class MIDIManager;

// Readies the MIDI output as soon as the user starts something in `window` that may end in a
// send: the pointer entering one of its widgets, a press of the mouse, a touch or a pen, or a
// key. While nothing is sent the JACK client leaves the server's process cycles, and joining
// them again takes several periods; a click sends on its release, some 100 ms after the press
// and longer after the pointer came, by when the output is ready again and the note leaves in
// the next cycle. Watches the whole application and acts only for `window`; while the output is
// ready, a look at JACK's shared memory at most every 200 ms keeps it so.
class SendAhead final : public QObject {
  public:
    SendAhead(QWidget& window, MIDIManager& midi);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    MIDIManager& midi_;
    QElapsedTimer sinceLast_;  // one press reaches several widgets; one request covers it
};

}  // namespace velqora
