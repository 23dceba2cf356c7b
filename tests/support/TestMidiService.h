#pragma once

#include <chrono>
#include <memory>

#include "midi/MidiService.h"

namespace velqora::test {

// The program's own MIDI service, for tests that check what arrives rather than how long a
// server may keep a caller. The window gives the server 200 ms before it calls a send failed;
// on a loaded machine (two cores, an emulator and a build beside the suite) choosing another
// destination can take JACK's request thread longer than that, and the send after it then
// fails honestly, but for a reason those tests are not about. Tests of that bound, and of a
// server that stops answering, make their service with the program's own bound.
inline std::unique_ptr<MidiService> makeTestMidiService(MidiBackend backend = MidiBackend::Jack) {
    return makeSystemMidiService(backend, std::chrono::seconds(10));
}

}  // namespace velqora::test
