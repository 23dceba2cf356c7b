#pragma once

#include <string>

namespace velqora {

// The General MIDI soundfont the system chose (Debian's default-GM.sf2 alternative), else the
// small one the package depends on; empty when neither is readable.
std::string defaultSoundFontPath();

}  // namespace velqora
