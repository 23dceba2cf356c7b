#pragma once
// A MIDI controller on the test JACK server: a client "velqora-controller" with one MIDI output
// port "out" that writes what it is given, all of it in one process cycle, in order.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace velqora::test {

class JackController {
  public:
    using Bytes = std::vector<std::uint8_t>;

    JackController();
    ~JackController();
    JackController(const JackController&) = delete;
    JackController& operator=(const JackController&) = delete;

    bool isOpen() const { return client_ != nullptr && port_ != nullptr; }
    std::string portName() const;
    // Connects "out" to `port` (a connection that is already there counts).
    bool connectTo(const std::string& port);
    bool connected() const;
    // Queues `messages` for the next process cycle.
    void play(const std::vector<Bytes>& messages);
    // True once everything played has been written.
    bool sent();
    // The server's frame time of the cycle that wrote the last messages played.
    std::uint32_t lastWriteFrame() const { return lastWrite_.load(); }

  private:
    static int process(std::uint32_t frames, void* self);

    _jack_client* client_ = nullptr;
    _jack_port* port_ = nullptr;
    std::mutex mutex_;
    std::vector<Bytes> pending_;
    std::atomic<std::uint32_t> lastWrite_{0};
};

}  // namespace velqora::test
