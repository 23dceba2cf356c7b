#pragma once

#include <string>

namespace velqora::bench {

// Runs the main window in this process, taking commands on stdin (see the .cpp); the clicks go
// to the JACK MIDI input `destination`. Returns the application's exit code.
int runWindowProcess(int argc, char* argv[], const std::string& destination);

// A triangle wave for slider drags: the offset in pixels at move `step`, two pixels a move,
// swinging between −amplitude and +amplitude.
int triangle(int step, int amplitude);

}  // namespace velqora::bench
