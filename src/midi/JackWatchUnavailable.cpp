// JackWatch on a build without JACK (macOS and Windows builds that lack it): no server is
// ever reachable, so RtMidiService keeps to the system's own MIDI service.
#include "midi/JackWatch.h"

namespace velqora {

std::unique_ptr<JackWatch> JackWatch::open(const std::string&) { return nullptr; }
JackWatch::~JackWatch() = default;
std::chrono::microseconds JackWatch::cycleDuration() const { return {}; }
bool JackWatch::portExists(const std::string&) const { return false; }
bool JackWatch::isConnected(const std::string&, const std::string&) const { return false; }
bool JackWatch::connectOnly(const std::string&, const std::string&) { return false; }
std::vector<std::string> JackWatch::outputPortsNamed(const std::string&, const std::string&) const {
    return {};
}

}  // namespace velqora
