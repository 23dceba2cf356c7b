#pragma once
// An editor on the scripted MIDI service, with a clock and a timer queue the test moves, in a
// fresh data folder: for the stage controls' logic, byte for byte, without a MIDI server.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "midi/ScriptedMidiService.h"

namespace velqora::test {

class StageHarness {
  public:
    using Bytes = std::vector<std::uint8_t>;
    struct Sent {
        std::chrono::microseconds at;  // on the test's clock
        Bytes bytes;
    };

    explicit StageHarness(std::optional<std::filesystem::path> folder = std::nullopt);
    ~StageHarness();

    ContentView& editor() { return *editor_; }
    ContentView* operator->() { return editor_.get(); }
    StageControls& stage() { return stageControls(*editor_); }
    MidiScript& midi() { return *script_; }
    const std::filesystem::path& folder() const { return folder_; }

    void advance(std::chrono::milliseconds step);
    // Runs every timer due until none is left (at most `limit` of test time).
    void runTimers(std::chrono::milliseconds limit = std::chrono::seconds(60));
    // What was sent since the last call, with the time each message went.
    std::vector<Sent> takeSent();
    std::vector<Bytes> takeBytes();

  private:
    struct Timer {
        ContentView::TimePoint due;
        std::function<void()> task;
    };
    QTemporaryDir temp_;
    std::filesystem::path folder_;
    std::shared_ptr<MidiScript> script_ = std::make_shared<MidiScript>();
    ContentView::TimePoint now_ = ContentView::TimePoint{} + std::chrono::hours(1);
    std::vector<Timer> timers_;
    std::vector<Sent> sent_;
    std::size_t seen_ = 0;
    std::unique_ptr<ContentView> editor_;
};

// The KORG message that sets `note` of `slot` to `cents` on a Kronos 3 on channel 1.
std::vector<std::uint8_t> korgNote(int slot, int note, int cents, int channel = 1);

}  // namespace velqora::test
