/*
 * Probes fixed paths in order with access(), so a file that exists but cannot be read is passed
 * over like a missing one.
 */
#include "sound/SoundFontPath.h"

#include <unistd.h>

#include <array>

namespace velqora {

std::string defaultSoundFontPath() {
    constexpr std::array candidates{"/usr/share/sounds/sf2/default-GM.sf2",
                                    "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    for (const char* path : candidates) {
        if (::access(path, R_OK) == 0) {
            return path;
        }
    }
    return {};
}

}  // namespace velqora
