#pragma once

// The General MIDI soundfonts the pitch tests measure with, by name: the small one the program
// depends on and the large one most desktops have. Each test names the soundfont it heard, and
// one that is not installed skips with a line that says which package brings it.
#include <unistd.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace velqora::test {

struct TestSoundFont {
    std::string_view name;  // as the test's name shows it
    const char* path;
    std::string_view package;  // the Debian package that installs it
};

inline constexpr std::array testSoundFonts{
    TestSoundFont{"TimGM6mb", "/usr/share/sounds/sf2/TimGM6mb.sf2", "timgm6mb-soundfont"},
    TestSoundFont{"FluidR3", "/usr/share/sounds/sf2/FluidR3_GM.sf2", "fluid-soundfont-gm"},
};

// How GoogleTest shows the parameter in a test's listing.
inline void PrintTo(const TestSoundFont& font, std::ostream* out) { *out << font.name; }

inline bool isInstalled(const TestSoundFont& font) { return ::access(font.path, R_OK) == 0; }

inline std::string notInstalledLine(const TestSoundFont& font) {
    return "skipped: the " + std::string(font.name) + " soundfont (" + font.path + ") is not installed (" +
           std::string(font.package) + ")";
}

}  // namespace velqora::test
