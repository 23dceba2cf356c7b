#pragma once

// The maqam library: the maqamat, makams and dastgahs as their traditions tune them, each
// with its tonic, its degrees as the tradition spells them and where its figures come from.
// It is part of the program (a resource), read once, never written, and not one of the
// user's presets: the Preset picker shows it beside them and a preset saved from one of its
// tunings is a copy.

#include <QUuid>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/TuningPreset.h"

namespace velqora {

struct LibraryTuning {
    // Its name ("Rast (Turkish, AEU)"), family as the maqam label, tonic as the root, the
    // offsets and the spelled degrees. The id is the same in every run.
    TuningPreset preset;
    std::string tradition;                 // "Arabic", "Turkish" or "Persian"
    std::string family;                    // "Rast", "Uşşak", "Shur"
    std::vector<std::string> degreeNames;  // the degrees' own names (Turkish perdes), or empty
    std::string source;                    // where the figures come from, in a sentence
};

// The traditions in the order the picker lists them.
inline constexpr std::array<std::string_view, 3> libraryTraditions = {"Arabic", "Turkish", "Persian"};

// Every tuning of the library, tradition by tradition in the order above, then as the data
// lists them. Read on first use; empty only if the program was built without its data.
const std::vector<LibraryTuning>& maqamLibrary();

// The tuning with exactly this name, or null.
const LibraryTuning* libraryTuningNamed(std::string_view name);

// The library as read from `text` (the resource's JSON); entries that are not complete are
// left out. For the data's own tests.
std::vector<LibraryTuning> parseMaqamLibrary(std::string_view text);

}  // namespace velqora
