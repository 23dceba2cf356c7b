#pragma once

#include <span>
#include <string_view>

namespace velqora {

// A General MIDI program offered in the sound picker.
struct SoundProgram {
    std::string_view name;  // as the picker shows it
    int program;            // General MIDI program number, 0-based
};

// The programs suited to maqam playing, in the picker's order; the first is the default.
std::span<const SoundProgram> soundPrograms();

// The index of `name` in soundPrograms(), or -1.
int soundProgramIndex(std::string_view name);

}  // namespace velqora
