/*
 * Builds a ContentView whose data folder, MIDI service, clock and delayed tasks come from the
 * harness, so a test decides when time passes. Work the view postpones waits in a timer list with
 * its due time, and advance() is what runs it. The free functions go to the files directly, so a
 * test can compare the disk with what the view holds.
 */
#include "EditorHarness.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/TuningFiles.h"
#include "support/TestMidiService.h"

namespace velqora::test {

namespace {

std::unique_ptr<MidiService> offlineMidiService() {
    // The same JACK client the program uses, but no server of that name runs, so the
    // destination list stays empty and nothing can leave this process.
    ::setenv("JACK_DEFAULT_SERVER", "velqora-editor-tests-no-server", 1);
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    return makeSystemMidiService(MidiBackend::Jack);
}

}  // namespace

EditorHarness::EditorHarness(Midi midi, DataFolder folder) {
    const std::filesystem::path base = temp_.path().toStdString();
    switch (folder) {
        case DataFolder::Fresh:
            folder_ = base / "Quillarme";
            break;
        case DataFolder::None:
            break;
        case DataFolder::BlockedByFile:
            // Mode bits do not stop root; a plain file where the folder belongs stops everyone.
            folder_ = base / "Quillarme";
            writeWholeFile(*folder_, "not a folder");
            break;
    }
    EditorEnvironment environment;
    environment.dataFolder = folder_;
    // Naming std::function gives the conditional one result type, to which the lambda in the other
    // branch converts.
    environment.makeMidiService = midi == Midi::Offline
                                      ? std::function<std::unique_ptr<MidiService>()>(offlineMidiService)
                                      : [] { return makeTestMidiService(); };
    // Both callbacks capture this, so the harness must stay at one address while the view lives.
    environment.now = [this] { return now_; };
    environment.runLater = [this](std::chrono::milliseconds delay, std::function<void()> task) {
        timers_.push_back({now_ + delay, std::move(task)});
    };
    editor_ = std::make_unique<ContentView>(std::move(environment));
}

// The view goes first, while the clock and timer list behind its callbacks still exist. Tasks left
// over are dropped without running.
EditorHarness::~EditorHarness() {
    editor_.reset();
    timers_.clear();
}

void EditorHarness::advance(std::chrono::milliseconds step) {
    const auto target = now_ + step;
    for (;;) {
        // On equal due times min_element returns the first entry, so such tasks run in the order
        // they were queued.
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers_.end() || next->due > target) {
            break;
        }
        now_ = std::max(now_, next->due);
        // The task leaves the list before it runs, because it may queue another and push_back can
        // invalidate next. A new task still runs in this call if it falls due: in a 200 ms step, a
        // task at 50 ms that asks for 100 ms more gets its successor run at 150 ms.
        auto task = std::move(next->task);
        timers_.erase(next);
        task();
    }
    now_ = target;
}

bool EditorHarness::selectDestination(const std::string& name) {
    editor_->midi().refresh();
    const auto& names = editor_->midi().names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return false;
    }
    editor_->midi().setSelected(static_cast<int>(found - names.begin()));
    return true;
}

std::string readWholeFile(const std::filesystem::path& file) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::optional<std::vector<std::optional<TuningPreset>>> memoriesOnDisk(const std::filesystem::path& folder) {
    const auto file = memoriesFilePath(folder);
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    return decodeMemories(readWholeFile(file));
}

std::optional<std::vector<TuningPreset>> libraryOnDisk(const std::filesystem::path& folder) {
    const auto file = libraryFilePath(folder);
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    return decodeLibrary(readWholeFile(file));
}

}  // namespace velqora::test
