#pragma once

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "midi/PrivateJackServer.h"

namespace velqora::bench {

// The JACK server a MIDI benchmark runs against: the one JACK_DEFAULT_SERVER names, or else a
// private one started here (and stopped when the returned holder goes). False when none runs.
inline bool useBenchJackServer(std::optional<test::PrivateJackServer>& server) {
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    if (const char* name = std::getenv("JACK_DEFAULT_SERVER"); name && *name) {
        return true;
    }
    server.emplace("velqora-bench-" + std::to_string(::getpid()));
    if (!server->start()) {
        return false;
    }
    ::setenv("JACK_DEFAULT_SERVER", server->name().c_str(), 1);
    return true;
}

}  // namespace velqora::bench
