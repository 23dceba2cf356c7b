#include "sound/SoundPrograms.h"

#include <QtGlobal>
#include <array>

namespace velqora {

namespace {

// The names are stored in the session as they are here; the window shows them translated.
constexpr std::array programs{
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Oboe"), 68},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Sitar"), 104},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Koto"), 107},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Shakuhachi"), 77},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Pan Flute"), 75},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Strings"), 48},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Harpsichord"), 6},
    SoundProgram{QT_TRANSLATE_NOOP("velqora::SoundPrograms", "Piano"), 0},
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
