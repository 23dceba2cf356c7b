#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UserScaleBank.h"

namespace velqora {

class BankStore;
class MIDIManager;

// Writes the filled slots of a bank into the instrument's user scales, twelve messages a slot,
// in slot order. A 5-pin MIDI interface buffers little: the messages leave at least the wire
// time of one apart (plus the server's period, by which a message may leave early), paced by
// the timer it is given, never by waiting on the caller's thread.
class BankWriter : public QObject {
    Q_OBJECT
  public:
    using RunLater = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    // A KORG user-scale message of 14 or 16 bytes takes 4.48 ms or 5.12 ms at 31,250 baud.
    static constexpr std::chrono::microseconds wireTime{4480};
    // The least time between two messages when the server writes them `period` late at most.
    static std::chrono::milliseconds gap(std::chrono::microseconds period);

    BankWriter(MIDIManager& midi, BankStore& store, RunLater runLater, QObject* parent = nullptr);

    // Starts writing `bank` to the selected destination; false, with the MIDI status saying why,
    // when there is nothing to write or nowhere to write it.
    bool start(const UserScaleBank& bank, const std::string& instrument, int channel);
    // Stops after the message now going out; the status says what was written.
    void cancel();
    bool isWriting() const { return writing_; }
    // "Writing Scale 07 of 16…" while writing, else empty.
    const std::string& progress() const { return progress_; }

  signals:
    void changed();

  private:
    void step(std::uint64_t run);
    void finish(const std::string& status);
    std::string writtenList() const;  // "02, 07"

    MIDIManager& midi_;
    BankStore& store_;
    RunLater runLater_;
    bool writing_ = false;
    std::uint64_t run_ = 0;  // a cancelled run's timer finds another number and does nothing
    UserScaleBank bank_;
    std::string instrument_;
    int channel_ = 1;
    std::uint32_t destination_ = 0;
    std::vector<int> slots_;  // the filled slots, in order
    std::size_t slotAt_ = 0;
    int noteAt_ = 0;
    std::vector<int> written_;
    std::chrono::milliseconds gap_{5};
    std::string progress_;
};

}  // namespace velqora
