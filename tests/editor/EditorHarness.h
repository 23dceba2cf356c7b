#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/ContentView.h"

namespace velqora::test {

// A ContentView wired to things the test controls: a fresh temporary data folder, a clock that
// moves only when the test advances it, and a timer queue whose tasks run when their time comes.
class EditorHarness {
  public:
    enum class Midi {
        Offline,  // a JACK service aimed at a server that does not exist: no destinations
        TestJackServer,
    };
    enum class DataFolder { Fresh, None, BlockedByFile };

    explicit EditorHarness(Midi midi = Midi::Offline, DataFolder folder = DataFolder::Fresh);
    ~EditorHarness();

    ContentView& editor() { return *editor_; }
    ContentView* operator->() { return editor_.get(); }
    const std::optional<std::filesystem::path>& dataFolder() const { return folder_; }

    ContentView::TimePoint now() const { return now_; }
    // Moves the clock forward, running every timer task that falls due on the way at its time.
    void advance(std::chrono::milliseconds step);
    std::size_t pendingTimers() const { return timers_.size(); }

    // Points the editor's MIDI output at the destination with this name (after a refresh).
    bool selectDestination(const std::string& name);

  private:
    struct Timer {
        ContentView::TimePoint due;
        std::function<void()> task;
    };

    QTemporaryDir temp_;
    std::optional<std::filesystem::path> folder_;
    ContentView::TimePoint now_ = ContentView::TimePoint{} + std::chrono::hours(1);
    std::vector<Timer> timers_;
    std::unique_ptr<ContentView> editor_;
};

// The memories file as it is on disk, decoded (nullopt when missing or unreadable).
std::optional<std::vector<std::optional<TuningPreset>>> memoriesOnDisk(const std::filesystem::path& folder);
std::optional<std::vector<TuningPreset>> libraryOnDisk(const std::filesystem::path& folder);
std::string readWholeFile(const std::filesystem::path& file);
void writeWholeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace velqora::test
