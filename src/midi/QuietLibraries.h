#pragma once

#include <iostream>
#include <streambuf>

namespace velqora {

// The program prints nothing. libjack and alsa-lib report through process-wide handlers;
// this installs silent ones (once, before the first JACK or ALSA call).
void silenceMidiLibraries();

// RtMidi writes to std::cerr when it meets a problem before its error callback can be
// installed (inside its constructors). While one of these is alive std::cerr goes nowhere.
class QuietStandardError {
  public:
    QuietStandardError() : previous_(std::cerr.rdbuf(&discard_)) {}
    ~QuietStandardError() { std::cerr.rdbuf(previous_); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    struct Discard : std::streambuf {
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    };
    Discard discard_;
    std::streambuf* previous_;
};

}  // namespace velqora
