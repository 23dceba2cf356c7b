#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace velqora::test {

// A JACK client with one audio input port that records what arrives, so that tests listen to
// the sound that really came through the server.
class JackAudioCapture {
  public:
    // Opens "<clientName>:in" on the test server (call useTestJackServer() first) with room
    // for `seconds` of sound.
    explicit JackAudioCapture(const std::string& clientName = "velqora-capture", double seconds = 10.0);
    ~JackAudioCapture();
    JackAudioCapture(const JackAudioCapture&) = delete;
    JackAudioCapture& operator=(const JackAudioCapture&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    double sampleRate() const;
    std::string portName() const;
    // Connects an output port of another client to the input; true when it is connected.
    bool connectFrom(const std::string& sourcePort);

    // The ports `port` is connected to (empty when it does not exist).
    std::vector<std::string> connectionsOf(const std::string& port) const;
    bool portExists(const std::string& port) const;
    // The server's first playback port of the system's output ("system:playback_1" on jackd,
    // the default sink's first on PipeWire); empty when it has none.
    std::string firstPlaybackPort() const;

    // Drops what was recorded and records afresh from the next cycle on.
    void restart();
    std::size_t framesRecorded() const { return recorded_.load(std::memory_order_acquire); }
    // A copy of what was recorded so far.
    std::vector<float> recording() const;

    // Watches for the first sample louder than `threshold` from the next cycle on; onsetTime()
    // is then JACK's time (jack_get_time, microseconds) of that sample, 0 until it came.
    void watchForOnset(float threshold);
    std::uint64_t onsetTime() const { return onsetTime_.load(std::memory_order_acquire); }

  private:
    static int process(std::uint32_t frames, void* self);

    _jack_client* client_ = nullptr;
    _jack_port* port_ = nullptr;
    std::vector<float> buffer_;
    std::atomic<std::size_t> recorded_{0};
    std::atomic<bool> restart_{false};
    std::atomic<float> onsetThreshold_{0.0f};  // 0 = not watching
    std::atomic<std::uint64_t> onsetTime_{0};
};

}  // namespace velqora::test
