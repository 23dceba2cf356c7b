#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "midi/MidiService.h"
#include "model/TuningFiles.h"

namespace velqora {

// Everything the editor takes from the outside world, so tests can hand it a temporary
// data folder, a controlled clock and a manual timer.
struct EditorEnvironment {
    using Clock = std::chrono::steady_clock;

    // Folder holding presets.json and user-memories.json; nullopt = the platform has none
    // (nothing is read, every save fails with "Save failed: ...").
    std::optional<std::filesystem::path> dataFolder;
    // Where the window keeps its session between runs; nullopt = nothing is kept. The
    // platform default leaves it empty: only the program's own window keeps a session
    // (platformSessionFile), never a window a test or a command-line run makes.
    std::optional<std::filesystem::path> sessionFile;
    // Creates the MIDI service behind the editor's MIDIManager.
    std::function<std::unique_ptr<MidiService>()> makeMidiService;
    // True when the MIDI client, its ports and the first list of destinations are made without
    // the editor waiting for them (the window program's window shows first); false makes them
    // before the editor is built, as a test or a command-line run wants them.
    bool midiInBackground = false;
    // Monotonic time for the live-send throttle; a wall clock set back must not block sends.
    std::function<Clock::time_point()> now;
    // Reads the preset library file when the window first shows. Empty = readLibraryFile then;
    // the window program hands in one that began reading when the program started.
    std::function<FileRead<std::vector<TuningPreset>>(const std::filesystem::path&)> readLibrary;
    // Runs `task` on the main thread after `delay`. Empty = a QTimer on the editor.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> task)> runLater;

    // The platform's data folder, the system MIDI service, steady_clock and QTimer.
    static EditorEnvironment platformDefault();
    // session.json in the platform's configuration folder, or nullopt without one.
    static std::optional<std::filesystem::path> platformSessionFile();
};

}  // namespace velqora
