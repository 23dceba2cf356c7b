#pragma once

#include <string>
#include <vector>

namespace velqora {

// Everything that makes up the tuning being edited: what an undo step restores, what a session
// keeps and what a memory slot holds. A plain value, compared and copied whole, so that "did the
// tuning change" and "put it back as it was" are one comparison and one assignment.
// Values read from files are not validated: `values` may have any length and `root` or
// `selectedPreset` any value, so every reader must check before indexing; `libraryTuning`
// may name no tuning of the library.
struct TuningState {
    std::vector<int> values;  // cents from equal temperament, index 0 = C ... 11 = B
    int root = 0;             // pitch class, 0 = C ... 11 = B
    std::string customName;   // UTF-8; empty when the tuning has no name of its own
    int selectedPreset = 0;   // index into the preset list
    // The notes the tuning's maqam spells ("E half-flat"), from the tonic; empty when it has none.
    std::vector<std::string> degrees = {};
    // The name of the maqam library's tuning chosen in the Preset picker; empty while the
    // choice is the preset at `selectedPreset`.
    std::string libraryTuning = {};

    friend bool operator==(const TuningState&, const TuningState&) = default;
};

}  // namespace velqora
