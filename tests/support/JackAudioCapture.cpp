#include "support/JackAudioCapture.h"

#include <jack/jack.h>

#include <algorithm>
#include <cerrno>

namespace velqora::test {

JackAudioCapture::JackAudioCapture(const std::string& clientName, double seconds) {
    jack_status_t status{};
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (client_ == nullptr) {
        return;
    }
    buffer_.assign(static_cast<std::size_t>(jack_get_sample_rate(client_) * seconds), 0.0f);
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    if (port_ == nullptr || jack_set_process_callback(client_, &JackAudioCapture::process, this) != 0 ||
        jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackAudioCapture::~JackAudioCapture() {
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

double JackAudioCapture::sampleRate() const {
    return client_ != nullptr ? jack_get_sample_rate(client_) : 0.0;
}

std::string JackAudioCapture::portName() const { return port_ != nullptr ? jack_port_name(port_) : ""; }

bool JackAudioCapture::connectFrom(const std::string& sourcePort) {
    if (client_ == nullptr) {
        return false;
    }
    const int result = jack_connect(client_, sourcePort.c_str(), portName().c_str());
    return result == 0 || result == EEXIST;
}

std::vector<std::string> JackAudioCapture::connectionsOf(const std::string& port) const {
    std::vector<std::string> names;
    jack_port_t* found = client_ != nullptr ? jack_port_by_name(client_, port.c_str()) : nullptr;
    if (found == nullptr) {
        return names;
    }
    if (const char** connections = jack_port_get_all_connections(client_, found)) {
        for (const char** name = connections; *name != nullptr; ++name) {
            names.emplace_back(*name);
        }
        jack_free(connections);
    }
    return names;
}

std::string JackAudioCapture::firstPlaybackPort() const {
    std::string first;
    if (client_ == nullptr) {
        return first;
    }
    if (const char** ports =
            jack_get_ports(client_, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput)) {
        if (ports[0] != nullptr) {
            first = ports[0];
        }
        jack_free(ports);
    }
    return first;
}

bool JackAudioCapture::portExists(const std::string& port) const {
    return client_ != nullptr && jack_port_by_name(client_, port.c_str()) != nullptr;
}

void JackAudioCapture::watchForOnset(float threshold) {
    onsetTime_.store(0, std::memory_order_release);
    onsetThreshold_.store(threshold, std::memory_order_release);
}

void JackAudioCapture::restart() { restart_.store(true, std::memory_order_release); }

std::vector<float> JackAudioCapture::recording() const {
    const std::size_t count = framesRecorded();
    return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count)};
}

int JackAudioCapture::process(std::uint32_t frames, void* self) {
    auto* capture = static_cast<JackAudioCapture*>(self);
    if (capture->restart_.exchange(false, std::memory_order_acq_rel)) {
        capture->recorded_.store(0, std::memory_order_release);
    }
    const auto* in = static_cast<const float*>(jack_port_get_buffer(capture->port_, frames));
    if (const float threshold = capture->onsetThreshold_.load(std::memory_order_acquire); threshold > 0.0f) {
        for (std::uint32_t i = 0; i < frames; ++i) {
            if (in[i] > threshold || in[i] < -threshold) {
                const jack_nframes_t frame = jack_last_frame_time(capture->client_) + i;
                capture->onsetTime_.store(jack_frames_to_time(capture->client_, frame),
                                          std::memory_order_release);
                capture->onsetThreshold_.store(0.0f, std::memory_order_release);
                break;
            }
        }
    }
    const std::size_t done = capture->recorded_.load(std::memory_order_relaxed);
    const std::size_t room = capture->buffer_.size() - done;
    const std::size_t take = std::min<std::size_t>(room, frames);
    std::copy(in, in + take, capture->buffer_.begin() + static_cast<std::ptrdiff_t>(done));
    capture->recorded_.store(done + take, std::memory_order_release);
    return 0;
}

}  // namespace velqora::test
