#include "support/VanishingJackReceiver.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <chrono>

#include "support/QuietJackClient.h"

namespace velqora::test {

namespace {

// Waits until `done()` or the test ends, looking every millisecond.
template <typename Done>
bool waitFor(const std::atomic<bool>& quit, Done done) {
    while (!done()) {
        if (quit.load()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

VanishingJackReceiver::VanishingJackReceiver(const std::string& clientName) {
    const QuietJackClient opened = openQuietMidiInputClient(clientName);
    client_ = opened.client;
    port_ = opened.port;
    if (!client_) {
        return;
    }
    if (port_) {
        portName_ = jack_port_name(port_);
    }
    jack_set_process_callback(client_, &VanishingJackReceiver::process, this);
    // Told as soon as the server has recorded a connection, often before a cycle carries it.
    jack_set_port_connect_callback(
        client_,
        [](jack_port_id_t, jack_port_id_t, int connected, void* self) {
            if (connected) {
                auto* receiver = static_cast<VanishingJackReceiver*>(self);
                receiver->reached_.store(true);
                receiver->reached_.notify_one();
            }
        },
        this);
    if (!port_ || jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
        return;
    }
    leaver_ = std::thread([this] { leaveOnceReached(); });
}

VanishingJackReceiver::~VanishingJackReceiver() {
    quit_.store(true);
    reached_.store(true);
    reached_.notify_one();
    if (leaver_.joinable()) {
        leaver_.join();
    }
    if (client_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

int VanishingJackReceiver::process(std::uint32_t frames, void* self) {
    auto* receiver = static_cast<VanishingJackReceiver*>(self);
    if (receiver->gone_.load()) {
        return 0;
    }
    void* buffer = jack_port_get_buffer(receiver->port_, frames);
    {
        // A test-only receiver: a lock in the process callback is fine here.
        std::lock_guard lock(receiver->mutex_);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) == 0) {
                receiver->messages_.emplace_back(event.buffer, event.buffer + event.size);
            }
        }
    }
    const bool connected = jack_port_connected(receiver->port_) > 0;
    if (connected) {
        if (!receiver->reached_.exchange(true)) {
            receiver->reached_.notify_one();  // a test's receiver: a system call is fine here
        }
    } else if (receiver->disconnected_.load()) {
        receiver->cycleWithout_.store(true);
    }
    return 0;
}

void VanishingJackReceiver::leaveOnceReached() {
    // Woken at once: the sooner the connection goes, the fewer cycles carry it.
    reached_.wait(false);
    if (quit_.load()) {
        return;
    }
    // Every connection is undone, also one the sender makes again, until a whole cycle has run
    // without one. Only then does the port leave, so that no cycle that still carried a
    // connection finds the port gone: whatever was written to it in such a cycle arrived here.
    for (;;) {
        cycleWithout_.store(false);
        jack_port_disconnect(client_, port_);
        disconnected_.store(true);
        if (!waitFor(quit_, [this] { return cycleWithout_.load() || jack_port_connected(port_) > 0; })) {
            return;
        }
        if (cycleWithout_.load() && jack_port_connected(port_) == 0) {
            break;
        }
    }
    jack_port_unregister(client_, port_);
    gone_.store(true);
}

std::vector<VanishingJackReceiver::Message> VanishingJackReceiver::received() {
    std::lock_guard lock(mutex_);
    return messages_;
}

}  // namespace velqora::test
