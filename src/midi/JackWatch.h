#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// libjack's client handle; only JackWatch.cpp, built where JACK is, needs its definition.
struct _jack_client;

namespace velqora {

// A JACK client of our own that owns no ports and is never activated. RtMidi keeps accepting
// messages after the JACK server died and does not say whether its port is still connected;
// this client hears the server's shutdown and answers questions about ports by name.
class JackWatch {
  public:
    // nullptr when no JACK server is reachable (it is never started on our behalf), and
    // always on a build without JACK.
    static std::unique_ptr<JackWatch> open(const std::string& clientName);
    ~JackWatch();
    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;

    // Once true, the server is gone for good: no other member may be used any more.
    bool serverStopped() const { return stopped_.load(std::memory_order_acquire); }

    // How long one process cycle of the server lasts.
    std::chrono::microseconds cycleDuration() const;

    bool portExists(const std::string& port) const;
    bool isConnected(const std::string& from, const std::string& to) const;
    // Leaves `from` connected to `to` and to nothing else.
    bool connectOnly(const std::string& from, const std::string& to);
    // Full names of the MIDI output ports "<clientName>[-NN]:<portName>".
    std::vector<std::string> outputPortsNamed(const std::string& clientName,
                                              const std::string& portName) const;

  private:
    explicit JackWatch(_jack_client* client) : client_(client) {}

    _jack_client* client_;
    std::atomic<bool> stopped_{false};
};

}  // namespace velqora
