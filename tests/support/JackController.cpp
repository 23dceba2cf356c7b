#include "support/JackController.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>

namespace velqora::test {

JackController::JackController() {
    jack_status_t status{};
    client_ = jack_client_open("velqora-controller", JackNoStartServer, &status);
    if (client_ == nullptr) {
        return;
    }
    port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client_, &JackController::process, this);
    jack_activate(client_);
}

JackController::~JackController() {
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

std::string JackController::portName() const { return port_ ? jack_port_name(port_) : std::string(); }

bool JackController::connectTo(const std::string& port) {
    if (!isOpen()) {
        return false;
    }
    const int result = jack_connect(client_, jack_port_name(port_), port.c_str());
    return result == 0 || result == EEXIST;
}

bool JackController::connected() const { return isOpen() && jack_port_connected(port_) > 0; }

void JackController::play(const std::vector<Bytes>& messages) {
    const std::lock_guard lock(mutex_);
    pending_.insert(pending_.end(), messages.begin(), messages.end());
}

bool JackController::sent() {
    const std::lock_guard lock(mutex_);
    return pending_.empty();
}

int JackController::process(std::uint32_t frames, void* self) {
    auto* controller = static_cast<JackController*>(self);
    void* buffer = jack_port_get_buffer(controller->port_, frames);
    jack_midi_clear_buffer(buffer);
    // The test's thread holds the lock only to hand messages over; a cycle that finds it taken
    // writes them in the next one.
    std::unique_lock lock(controller->mutex_, std::try_to_lock);
    if (lock.owns_lock()) {
        if (!controller->pending_.empty()) {
            controller->lastWrite_.store(jack_last_frame_time(controller->client_));
        }
        for (const Bytes& message : controller->pending_) {
            jack_midi_event_write(buffer, 0, message.data(), message.size());
        }
        controller->pending_.clear();
    }
    return 0;
}

}  // namespace velqora::test
