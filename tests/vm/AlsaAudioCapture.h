#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _snd_pcm;

namespace velqora::test {

// An ALSA capture device recorded on a thread of its own, so that tests listen to the sound
// that really came through a card: on the loopback card (snd-aloop), what one side plays the
// other side captures.
class AlsaAudioCapture {
  public:
    // Opens `device` (through ALSA's plug layer, which converts whatever format the card runs
    // at) for two channels at `sampleRate`, with room for `seconds` of sound, and starts
    // recording. isOpen() and error() tell how that went.
    AlsaAudioCapture(const std::string& device, unsigned sampleRate, double seconds = 20.0);
    ~AlsaAudioCapture();
    AlsaAudioCapture(const AlsaAudioCapture&) = delete;
    AlsaAudioCapture& operator=(const AlsaAudioCapture&) = delete;

    bool isOpen() const { return pcm_ != nullptr; }
    const std::string& error() const { return error_; }
    double sampleRate() const { return rate_; }

    std::size_t framesRecorded() const;
    // A copy of the left channel recorded so far.
    std::vector<float> recording() const;
    // How often the capture fell behind and frames were lost (an overrun), and where: the
    // recording's frame count at each. A stretch of sound across one is not continuous.
    std::vector<std::size_t> overruns() const;

  private:
    void run();

    _snd_pcm* pcm_ = nullptr;
    std::string error_;
    double rate_ = 0.0;
    std::size_t capacity_;

    mutable std::mutex mutex_;
    std::vector<float> left_;
    std::vector<std::size_t> overruns_;

    std::atomic<bool> stop_{false};
    std::thread reader_;
};

}  // namespace velqora::test
