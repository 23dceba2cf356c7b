#pragma once

#include <QObject>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "midi/BoundControls.h"
#include "midi/MidiService.h"

namespace velqora {

// A control of a pedal, pad or key: a control change, a note or a program change, on a channel.
struct MidiControl {
    enum class Kind { ControlChange, Note, ProgramChange };
    Kind kind = Kind::ControlChange;
    int channel = 1;  // 1 ... 16
    int number = 0;   // controller, key or program, 0 ... 127

    // "CC 64 · Ch 1", "Note C4 · Ch 10", "Program 5 · Ch 1" (programs counted from 1).
    std::string text() const;
    friend bool operator==(const MidiControl&, const MidiControl&) = default;
};

// What a control can be bound to: a memory slot (0 ... 7) or one of the actions after them.
enum class BoundAction : int { NextMemory = 8, PreviousMemory = 9, Compare = 10 };
inline constexpr int boundActionCount = 11;
inline int memoryAction(int slot) { return slot; }

// The controls arriving on MIDI IN that the player bound to the program's actions ("Learn MIDI":
// the next control to arrive is bound). Matching runs on the MIDI service's thread; what it
// sets off runs on the thread of this object, through `triggered`. Nothing is bound at first.
class MidiBindings : public QObject {
    Q_OBJECT
  public:
    explicit MidiBindings(QObject* parent = nullptr);

    // Binds the next control that arrives to `action` (one learning at a time).
    void learn(int action);
    void stopLearning();
    std::optional<int> learning() const;
    void forget(int action);
    std::optional<MidiControl> binding(int action) const;
    bool anyBound() const;

    // The MIDI service's thread: true when `event` is a bound (or learnt) control, which then
    // goes no further. A control change acts when its value crosses 64 upward; a note on its
    // note-on; a program change when it comes.
    bool take(MidiNoteEvent event);

    // {"memory1": "cc:1:64", "nextMemory": "note:10:36", ...}; unknown or malformed entries
    // are left out when read.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& value);
    static std::string actionKey(int action);
    // The bound controls as a realtime reader sees them (the sound's own MIDI IN path).
    std::shared_ptr<const BoundControls> boundControls() const { return bound_; }

  signals:
    // A binding or the learning changed (on this object's thread).
    void changed();
    void triggered(int action);

  private:
    static std::optional<MidiControl> controlOf(MidiNoteEvent event);
    void publishBound();  // with mutex_ held
    void post(std::function<void()> task);

    mutable std::mutex mutex_;
    std::array<std::optional<MidiControl>, boundActionCount> bindings_{};
    std::optional<int> learning_;
    // The last value of each controller on each channel, for the crossing of 64.
    std::array<std::uint8_t, std::size_t{16} * 128> lastValue_{};
    std::shared_ptr<BoundControls> bound_ = std::make_shared<BoundControls>();
};

}  // namespace velqora
