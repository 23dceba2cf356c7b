/*
 * Sound moves from ALSA into a local interleaved buffer, and its left channel from there into
 * left_ until capacity_ is reached. The constructor opens, configures and starts the device before
 * launching the reader thread, which the destructor stops. One mutex guards left_ and overruns_
 * between that thread and callers, who get copies or counts.
 */
#include "AlsaAudioCapture.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace velqora::test {

namespace {

constexpr unsigned channels = 2;
// Half a second of buffer (as far as the card allows): the reading thread may be late on a
// slow machine without losing frames.
constexpr unsigned bufferMicroseconds = 500000;
// How long one wait for frames may last before the thread looks whether it should stop.
constexpr int waitMilliseconds = 100;

}  // namespace

AlsaAudioCapture::AlsaAudioCapture(const std::string& device, unsigned sampleRate, double seconds)
    : capacity_(static_cast<std::size_t>(seconds * sampleRate)) {
    // Held locally until the start has succeeded, so every failure leaves pcm_ null and the
    // destructor does not close the handle again.
    snd_pcm_t* pcm = nullptr;
    if (const int opened = snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
        opened < 0) {
        error_ = "cannot open " + device + ": " + snd_strerror(opened);
        return;
    }
    if (const int set = snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, channels,
                                           sampleRate, 0, bufferMicroseconds);
        set < 0) {
        error_ = "cannot set up " + device + ": " + snd_strerror(set);
        snd_pcm_close(pcm);
        return;
    }
    rate_ = sampleRate;
    left_.reserve(capacity_);
    if (const int started = snd_pcm_start(pcm); started < 0) {
        error_ = "cannot start " + device + ": " + snd_strerror(started);
        snd_pcm_close(pcm);
        return;
    }
    // Set before the thread exists, because run() uses pcm_ without a lock.
    pcm_ = pcm;
    reader_ = std::thread([this] { run(); });
}

AlsaAudioCapture::~AlsaAudioCapture() {
    stop_ = true;
    if (reader_.joinable()) {
        // The reader must be finished before the handle it uses is closed.
        reader_.join();
    }
    if (pcm_ != nullptr) {
        snd_pcm_close(pcm_);
    }
}

std::size_t AlsaAudioCapture::framesRecorded() const {
    const std::lock_guard lock(mutex_);
    return left_.size();
}

std::vector<float> AlsaAudioCapture::recording() const {
    const std::lock_guard lock(mutex_);
    return left_;
}

std::vector<std::size_t> AlsaAudioCapture::overruns() const {
    const std::lock_guard lock(mutex_);
    return overruns_;
}

void AlsaAudioCapture::run() {
    std::vector<float> frames(std::size_t{4096} * channels);
    while (!stop_) {
        // ALSA counts in frames, not samples: 8192 floats hold 4096 stereo frames.
        const snd_pcm_sframes_t read = snd_pcm_readi(pcm_, frames.data(), frames.size() / channels);
        if (read == -EAGAIN) {
            snd_pcm_wait(pcm_, waitMilliseconds);
            continue;
        }
        if (read < 0) {
            {
                const std::lock_guard lock(mutex_);
                overruns_.push_back(left_.size());
            }
            // Recovery only prepares the stream again; capture needs an explicit start.
            if (snd_pcm_recover(pcm_, static_cast<int>(read), 1) < 0 || snd_pcm_start(pcm_) < 0) {
                return;
            }
            continue;
        }
        const std::lock_guard lock(mutex_);
        // With left_ full, frames are still read but dropped, which keeps the device buffer
        // drained.
        for (snd_pcm_sframes_t frame = 0; frame < read && left_.size() < capacity_; ++frame) {
            // Frame 3 has its left sample at index 6.
            left_.push_back(frames[static_cast<std::size_t>(frame) * channels]);
        }
    }
}

}  // namespace velqora::test
