#include "sound/JackSoundOutput.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cstring>

#include "midi/BoundControls.h"
#include "sound/SoundSynth.h"

namespace velqora {

namespace {

// The client's name when the sound is the first part of the program on the server.
constexpr const char* programClientName = "VELQORA";

void silence(float* buffer, std::uint32_t frames) { std::memset(buffer, 0, sizeof(float) * frames); }

}  // namespace

JackSoundOutput::JackSoundOutput(std::function<void()> serverGone) : onServerGone_(std::move(serverGone)) {}

JackSoundOutput::~JackSoundOutput() {
    const std::lock_guard lock(mutex_);
    leave();
}

JackClientPart JackSoundOutput::part() {
    JackClientPart part;
    part.self = this;
    part.process = &JackSoundOutput::process;
    part.serverGone = [](void* self) {
        auto* output = static_cast<JackSoundOutput*>(self);
        output->lost_.store(true, std::memory_order_release);
        if (output->onServerGone_) {
            output->onServerGone_();
        }
    };
    part.letGo = [](void* self) {
        auto* output = static_cast<JackSoundOutput*>(self);
        if (output->mutex_.try_lock()) {
            output->leave();
            output->mutex_.unlock();
            return;
        }
        // The worker is busy with this output: it leaves as soon as it looks again.
        output->letGoWanted_.store(true, std::memory_order_release);
        if (output->onServerGone_) {
            output->onServerGone_();
        }
    };
    return part;
}

double JackSoundOutput::open() {
    const std::lock_guard lock(mutex_);
    if (joined_.client != nullptr && lost_.load(std::memory_order_acquire)) {
        leave();
    }
    if (joined_.client == nullptr) {
        lost_.store(false, std::memory_order_release);
        letGoWanted_.store(false, std::memory_order_release);
        joined_ = SharedJackClient::instance().join(SharedJackClient::soundSlot, part(), programClientName);
    }
    if (joined_.client == nullptr || lost_.load(std::memory_order_acquire)) {
        return 0.0;
    }
    return jack_get_sample_rate(joined_.client);
}

bool JackSoundOutput::start(SoundSynth& synth) {
    const std::lock_guard lock(mutex_);
    if (joined_.client == nullptr || lost_.load(std::memory_order_acquire)) {
        return false;
    }
    jack_client_t* client = joined_.client;
    if (left_.load() == nullptr) {
        left_.store(jack_port_register(client, leftPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0));
    }
    if (right_.load() == nullptr) {
        right_.store(jack_port_register(client, rightPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0));
    }
    if (left_.load() == nullptr || right_.load() == nullptr) {
        leave();
        return false;
    }
    // What was handed while nothing rendered is not played now.
    read_.store(written_.load(std::memory_order_acquire), std::memory_order_release);
    synth_.store(&synth, std::memory_order_release);
    if (!SharedJackClient::instance().setInCycles(SharedJackClient::soundSlot, joined_.generation, true)) {
        leave();
        return false;
    }
    // Once, as the sound starts: the system's first two playback ports, left and right.
    const char** playback =
        jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput);
    if (playback != nullptr) {
        if (playback[0] != nullptr) {
            jack_connect(client, jack_port_name(left_.load()), playback[0]);
            if (playback[1] != nullptr) {
                jack_connect(client, jack_port_name(right_.load()), playback[1]);
            }
        }
        jack_free(static_cast<void*>(playback));
    }
    return true;
}

void JackSoundOutput::stop() {
    const std::lock_guard lock(mutex_);
    leave();
}

bool JackSoundOutput::isRunning() const { return synth_.load(std::memory_order_acquire) != nullptr; }

void JackSoundOutput::leave() {
    if (joined_.client != nullptr) {
        // Waits for the cycle under way: after this, the callback no longer reads the synthesizer.
        SharedJackClient::instance().leave(SharedJackClient::soundSlot, joined_.generation,
                                           {left_.load(), right_.load()});
    }
    joined_ = {};
    left_.store(nullptr);
    right_.store(nullptr);
    synth_.store(nullptr, std::memory_order_release);
    hearsInput_.store(false, std::memory_order_release);
}

bool JackSoundOutput::hand(std::span<const std::uint8_t> message) {
    if (message.empty() || message.size() > 3) {
        return false;
    }
    const std::lock_guard lock(handMutex_);
    const std::size_t written = written_.load(std::memory_order_relaxed);
    if (written - read_.load(std::memory_order_acquire) >= ringSize) {
        return false;
    }
    Message& slot = ring_[written % ringSize];
    slot.size = static_cast<std::uint8_t>(message.size());
    std::copy(message.begin(), message.end(), slot.bytes.begin());
    written_.store(written + 1, std::memory_order_release);
    return true;
}

void JackSoundOutput::process(std::uint32_t frames, jack_port_t* input, void* self) {
    static_cast<JackSoundOutput*>(self)->render(frames, input);
}

void JackSoundOutput::render(std::uint32_t frames, jack_port_t* input) {
    // While the ports are being made there may be one without the other, and no synthesizer
    // yet: what exists plays silence.
    jack_port_t* leftPort = left_.load(std::memory_order_acquire);
    jack_port_t* rightPort = right_.load(std::memory_order_acquire);
    SoundSynth* synth = synth_.load(std::memory_order_acquire);
    if (leftPort == nullptr || rightPort == nullptr || synth == nullptr) {
        for (jack_port_t* port : {leftPort, rightPort}) {
            if (port != nullptr) {
                silence(static_cast<float*>(jack_port_get_buffer(port, frames)), frames);
            }
        }
        return;
    }
    auto* left = static_cast<float*>(jack_port_get_buffer(leftPort, frames));
    auto* right = static_cast<float*>(jack_port_get_buffer(rightPort, frames));
    // The window's keys, at the first frame.
    const std::size_t written = written_.load(std::memory_order_acquire);
    for (std::size_t read = read_.load(std::memory_order_relaxed); read != written;) {
        const Message& message = ring_[read % ringSize];
        synth->applyMidi(std::span<const std::uint8_t>(message.bytes.data(), message.size));
        read_.store(++read, std::memory_order_release);
    }
    // A controller's, each at its frame: what comes before it is rendered first.
    std::uint32_t done = 0;
    hearsInput_.store(input != nullptr, std::memory_order_release);
    if (input != nullptr) {
        const BoundControls* bound = bound_.load(std::memory_order_acquire);
        void* events = jack_port_get_buffer(input, frames);
        const std::uint32_t count = jack_midi_get_event_count(events);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event{};
            if (jack_midi_event_get(&event, events, i) != 0) {
                continue;
            }
            if (bound != nullptr && bound->isBound(std::span<const std::uint8_t>(event.buffer, event.size))) {
                continue;
            }
            const std::uint32_t at = std::min(event.time, frames);
            if (at > done) {
                synth->render(left + done, right + done, static_cast<int>(at - done));
                done = at;
            }
            synth->applyMidi(std::span<const std::uint8_t>(event.buffer, event.size));
        }
    }
    if (done < frames) {
        synth->render(left + done, right + done, static_cast<int>(frames - done));
    }
}

}  // namespace velqora
