#pragma once

#include <QString>
#include <string>
#include <vector>

namespace velqora {

// Why `path` cannot be a soundfont, in words for the window, or empty when it looks like one:
// a regular file, readable, that starts as a SoundFont 2 file (.sf2, or .sf3 with compressed
// samples) does and holds as many bytes as its header says. Opens the file without waiting
// (a FIFO or a device is refused before anything reads from it) and reads its first bytes; the
// instruments inside are FluidSynth's to read.
QString soundFontProblem(const std::string& path);

// The soundfonts installed for every program (.sf2 and .sf3 files in /usr/share/sounds/sf2 and
// /usr/share/sounds/sf3), sorted by name; the system's default-GM links are left out (the
// picker offers the default by itself).
std::vector<std::string> installedSoundFonts();

}  // namespace velqora
