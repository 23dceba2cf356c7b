#pragma once

// What the idle and real-window benchmarks share: this process's CPU time, and the editor
// environment of a window that keeps its files in a scratch folder and sends over JACK.

#include <QTemporaryDir>

#include "BenchCpu.h"
#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"

namespace velqora::bench {

// The platform's environment with `data` as the data folder and the JACK service, so a
// benchmark never touches the user's presets and measures the MIDI client a user gets.
inline EditorEnvironment windowEnvironmentIn(const QTemporaryDir& data) {
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
    return environment;
}

}  // namespace velqora::bench
