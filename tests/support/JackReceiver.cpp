#include "support/JackReceiver.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <thread>

#include "support/QuietJackClient.h"

namespace velqora::test {

JackReceiver::JackReceiver(const std::string& clientName) {
    const QuietJackClient opened = openQuietMidiInputClient(clientName);
    client_ = opened.client;
    port_ = opened.port;
    if (!client_) {
        return;
    }
    jack_set_process_callback(client_, &JackReceiver::process, this);
    jack_on_info_shutdown(
        client_,
        [](jack_status_t, const char*, void* self) {
            static_cast<JackReceiver*>(self)->serverGone_.store(true);
        },
        this);
    if (!port_ || jack_activate(client_) != 0) {
        close();
    }
}

JackReceiver::~JackReceiver() { close(); }

std::string JackReceiver::portName() const { return port_ ? jack_port_name(port_) : std::string(); }

int JackReceiver::process(std::uint32_t frames, void* self) {
    auto* receiver = static_cast<JackReceiver*>(self);
    void* buffer = jack_port_get_buffer(receiver->port_, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    // A test-only receiver: a lock in the process callback is fine here.
    std::lock_guard lock(receiver->mutex_);
    const std::uint32_t cycleStart = jack_last_frame_time(receiver->client_);
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) == 0) {
            receiver->messages_.emplace_back(event.buffer, event.buffer + event.size);
            receiver->frames_.push_back(cycleStart + event.time);
        }
    }
    return 0;
}

std::vector<JackReceiver::Message> JackReceiver::waitForMessages(std::size_t count,
                                                                 std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (messages_.size() >= count || std::chrono::steady_clock::now() >= deadline) {
                return messages_;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<JackReceiver::Message> JackReceiver::settle(std::chrono::milliseconds quiet) {
    std::this_thread::sleep_for(quiet);
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::uint32_t> JackReceiver::frameTimes() {
    std::lock_guard lock(mutex_);
    return frames_;
}

std::uint32_t JackReceiver::sampleRate() const { return client_ ? jack_get_sample_rate(client_) : 0; }

void JackReceiver::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    frames_.clear();
}

void JackReceiver::close() {
    if (client_) {
        // A client whose server died can only be closed; libjack may crash deactivating it.
        if (!serverGone_.load()) {
            jack_deactivate(client_);
        }
        jack_client_close(client_);
        client_ = nullptr;
        port_ = nullptr;
    }
}

}  // namespace velqora::test
