/*
 * Picks the JACK server through environment variables, from the caller's setting or else a file.
 */
#include "support/TestJackServer.h"

#include <cstdlib>
#include <fstream>

namespace velqora::test {

std::string useTestJackServer() {
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    if (const char* name = std::getenv("JACK_DEFAULT_SERVER"); name && *name) {
        return name;
    }
    std::ifstream file(VELQORA_JACK_STATE_DIR "/jack-server-name");
    std::string name;
    std::getline(file, name);
    // A missing file or an empty first line leaves the variable alone.
    if (!name.empty()) {
        ::setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    }
    return name;
}

}  // namespace velqora::test
