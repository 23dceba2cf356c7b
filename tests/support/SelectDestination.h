#pragma once

#include <algorithm>
#include <string>

#include "midi/MIDIManager.h"

namespace velqora::test {

// Selects the destination listed under `name` (a JACK port as "client:port"), as the MIDI OUT
// picker would; false when the last refresh did not list it.
inline bool selectDestination(MIDIManager& midi, const std::string& name) {
    const auto& names = midi.names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return false;
    }
    midi.setSelected(static_cast<int>(found - names.begin()));
    return true;
}

}  // namespace velqora::test
