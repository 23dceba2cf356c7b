#pragma once

#include <QWidget>

namespace velqora {

class MIDIManager;

// The header's capsule that says whether a MIDI destination is selected: a green dot and
// "MIDI READY", or an orange dot and "SELECT MIDI OUT"; a red dot and "MIDI SEND FAILED"
// while the last send to it failed. It follows every change the MIDI manager publishes (a
// refresh of the list, a choice in the MIDI OUT picker, the outcome of a send).
class HeaderMidiPill : public QWidget {
    Q_OBJECT
  public:
    explicit HeaderMidiPill(MIDIManager& midi, QWidget* parent = nullptr);

    bool isReady() const { return ready_; }
    // The last send to the chosen destination failed (MIDIManager::sendFailure).
    bool showsFailure() const { return failed_; }
    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void follow();

    MIDIManager& midi_;
    bool ready_ = false;
    bool failed_ = false;
};

}  // namespace velqora
