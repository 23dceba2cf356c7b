#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace velqora::test {

// A JACK destination that goes away, as a killed client's does, as soon as a sender connects
// to it: the connection is undone at once, and once a cycle has passed without it the port
// leaves the server. Until then it records every message that arrives, like JackReceiver, so
// a test knows exactly what reached it before it went.
class VanishingJackReceiver {
  public:
    using Message = std::vector<std::uint8_t>;

    // Opens "<clientName>:in" on the test server (call useTestJackServer() first).
    explicit VanishingJackReceiver(const std::string& clientName);
    ~VanishingJackReceiver();
    VanishingJackReceiver(const VanishingJackReceiver&) = delete;
    VanishingJackReceiver& operator=(const VanishingJackReceiver&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    std::string portName() const { return portName_; }
    // True once a sender connected and the port has left.
    bool gone() const { return gone_.load(); }
    // Everything that arrived while the port was there.
    std::vector<Message> received();

  private:
    static int process(std::uint32_t frames, void* self);
    void leaveOnceReached();

    _jack_client* client_ = nullptr;
    _jack_port* port_ = nullptr;
    std::string portName_;
    std::atomic<bool> reached_{false};       // a sender connected
    std::atomic<bool> disconnected_{false};  // the connections were undone
    std::atomic<bool> cycleWithout_{false};  // and a cycle ran without them
    std::atomic<bool> gone_{false};
    std::atomic<bool> quit_{false};
    std::mutex mutex_;
    std::vector<Message> messages_;
    std::thread leaver_;
};

}  // namespace velqora::test
