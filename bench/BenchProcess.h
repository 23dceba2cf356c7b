#pragma once

// What the idle and real-window benchmarks share: this process's CPU time, and the editor
// environment of a window that keeps its files in a scratch folder and sends over JACK.

#include <sys/resource.h>

#include <QTemporaryDir>

#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"

namespace velqora::bench {

// User plus system CPU time of the whole process so far, in seconds.
inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The platform's environment with `data` as the data folder and the JACK service, so a
// benchmark never touches the user's presets and measures the MIDI client a user gets.
inline EditorEnvironment windowEnvironmentIn(const QTemporaryDir& data) {
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
    return environment;
}

}  // namespace velqora::bench
