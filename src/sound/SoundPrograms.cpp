#include "sound/SoundPrograms.h"

#include <array>

namespace velqora {

namespace {

constexpr std::array programs{
    SoundProgram{"Oboe", 68},       SoundProgram{"Sitar", 104},    SoundProgram{"Koto", 107},
    SoundProgram{"Shakuhachi", 77}, SoundProgram{"Pan Flute", 75}, SoundProgram{"Strings", 48},
    SoundProgram{"Harpsichord", 6}, SoundProgram{"Piano", 0},
};

}  // namespace

std::span<const SoundProgram> soundPrograms() { return programs; }

int soundProgramIndex(std::string_view name) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (programs[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace velqora
