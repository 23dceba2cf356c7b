#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace velqora::test {

// A JACK client with one MIDI input port that records every complete message it receives,
// so tests compare the bytes that really arrived.
class JackReceiver {
  public:
    using Message = std::vector<std::uint8_t>;

    // Opens "<clientName>:in" on the test server (call useTestJackServer() first).
    explicit JackReceiver(const std::string& clientName = "velqora-receiver");
    ~JackReceiver();
    JackReceiver(const JackReceiver&) = delete;
    JackReceiver& operator=(const JackReceiver&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    // Full port name, as MIDI destinations are listed ("velqora-receiver:in").
    std::string portName() const;

    // Waits until at least `count` messages have arrived or `timeout` passed; returns all so far.
    // The bound is generous: a loaded machine or a sanitizer build may take seconds.
    std::vector<Message> waitForMessages(std::size_t count,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits `quiet` and returns everything received: for checking that nothing more arrives
    // once all that is expected is in (wait for that first, by count or condition). A slow
    // machine can only make it miss a late extra message, never fail a test.
    std::vector<Message> settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
    // The server's frame time at which each message arrived, in the order of the messages.
    std::vector<std::uint32_t> frameTimes();
    std::uint32_t sampleRate() const;
    void clear();
    // Closes the client now (the port disappears from the server).
    void close();

  private:
    static int process(std::uint32_t frames, void* self);

    _jack_client* client_ = nullptr;
    // Set when the server went away: the client may then only be closed, not deactivated.
    std::atomic<bool> serverGone_{false};
    _jack_port* port_ = nullptr;
    std::mutex mutex_;
    std::vector<Message> messages_;
    std::vector<std::uint32_t> frames_;
};

}  // namespace velqora::test
