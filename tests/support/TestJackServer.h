#pragma once

#include <string>

namespace velqora::test {

// Points libjack at the private test server: when JACK_DEFAULT_SERVER is not set, it is set
// to the name the fixture wrote; JACK_NO_START_SERVER is always set so nothing autostarts.
// Returns the server name.
std::string useTestJackServer();

}  // namespace velqora::test
