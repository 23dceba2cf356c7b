#include "midi/JackMidiService.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

// A list that libjack allocated, freed with it.
struct JackList {
    const char** names;
    explicit JackList(const char** list) : names(list) {}
    ~JackList() {
        if (names) {
            jack_free(static_cast<void*>(names));
        }
    }
    JackList(const JackList&) = delete;
    JackList& operator=(const JackList&) = delete;
};

// How many cycles in a row the process callback keeps the queue while the port does not feed
// exactly one destination. One is enough for a connection just made to become part of the
// cycles; after that the destination left or a patchbay added another, and the messages are
// dropped as an unconnected port drops them, never sent anywhere else.
constexpr int maxHeldCycles = 4;

// Waits until `done` or a few process cycles have passed; bounded, as a stopped server's cycles
// never come.
template <typename Done>
void waitForCycles(jack_client_t* client, const std::atomic<bool>& stopped, Done&& done) {
    const jack_nframes_t rate = jack_get_sample_rate(client);
    const auto cycle =
        std::chrono::microseconds(rate > 0 ? 1'000'000LL * jack_get_buffer_size(client) / rate : 0);
    const auto deadline = std::chrono::steady_clock::now() + 4 * cycle + std::chrono::milliseconds(20);
    while (!done() && !stopped.load(std::memory_order_acquire) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

JackMidiService::JackMidiService(std::chrono::milliseconds linger) : linger_(linger) {
    silenceMidiLibraries();
}

JackMidiService::~JackMidiService() { close(); }

void JackMidiService::createClient(const std::string& clientName) {
    clientName_ = clientName;
    clientWanted_ = true;
    open();
}

void JackMidiService::createOutputPort(const std::string& portName) {
    portName_ = portName;
    portWanted_ = true;
    registerPort();
}

bool JackMidiService::open() {
    closeIfServerStopped();
    if (client_) {
        return true;
    }
    if (!clientWanted_) {
        return false;
    }
    jack_status_t status{};
    jack_client_t* client = jack_client_open(clientName_.c_str(), JackNoStartServer, &status);
    if (!client) {
        return false;
    }
    stopped_.store(false);
    bufferHoldsEvents_.store(true);
    // What was queued for the server that went away does not go to this one.
    queue_.clear();
    left_.store(queued_.load());
    // Both run on libjack's threads: the shutdown handler touches nothing but the flag.
    jack_on_info_shutdown(
        client,
        [](jack_status_t, const char*, void* self) {
            static_cast<JackMidiService*>(self)->stopped_.store(true, std::memory_order_release);
        },
        this);
    jack_set_process_callback(client, &JackMidiService::process, this);
    // Activated once a destination is chosen and only while it is being sent to: a client that
    // takes part in the process cycles is woken by every one of them.
    active_ = false;
    client_ = client;
    serverLost_ = false;
    registerPort();
    return true;
}

void JackMidiService::registerPort() {
    if (!client_ || !portWanted_ || port_.load() || serverStopped()) {
        return;
    }
    port_.store(jack_port_register(client_, portName_.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0));
}

void JackMidiService::close() {
    if (!client_) {
        return;
    }
    // A client whose server died can only be closed; deactivating it may crash libjack.
    // Closing stops the process callback before the queue it reads goes.
    if (active_ && !serverStopped()) {
        // Messages handed over leave in the next process cycles; closing before them would
        // lose what a caller was told had been sent (a program that sends and then ends).
        waitUntilQueueLeft();
        jack_deactivate(client_);
    }
    active_ = false;
    jack_client_close(client_);
    client_ = nullptr;
    port_.store(nullptr);
}

void JackMidiService::closeIfServerStopped() {
    // A JACK server that went away takes our client with it; a new one needs a new client.
    // It is closed before any new one is opened: libjack crashes closing a dead server's
    // client after a failed open.
    if (client_ && serverStopped()) {
        close();
        serverLost_ = true;
    }
}

int JackMidiService::destinationCount() {
    refs_.startListing();
    if (!open()) {
        return 0;
    }
    registerPort();
    const JackList ports(jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput));
    for (const char** name = ports.names; name && *name; ++name) {
        refs_.list(refs_.refFor(*name));
    }
    return refs_.count();
}

std::optional<std::int32_t> JackMidiService::sendWithoutWaiting(std::uint32_t ref,
                                                                std::span<const std::uint8_t> bytes) {
    if (!refs_.known(ref)) {
        return midi_error::unknownDestination;
    }
    if (!client_ || serverStopped()) {
        return serverLost_ || client_ ? midi_error::serviceStopped : midi_error::noService;
    }
    jack_port_t* port = port_.load();
    if (!port || !active_) {
        return std::nullopt;  // registering the port and activating the client wait on the server
    }
    const std::string& destination = refs_.nameOf(ref);
    if (!jack_port_by_name(client_, destination.c_str())) {
        return midi_error::destinationGone;
    }
    // Ready only when connected to it and to nothing else: a destination that went away and
    // came back under its name lost our connection, and a patchbay may have added others. The
    // count is that of the cycle now running, which a connection just made is not part of yet:
    // 0 then, while the connection is already there for the next cycle, in which the callback
    // sends what it holds (it waits for exactly one connection).
    if (jack_port_connected(port) > 1 || !jack_port_connected_to(port, destination.c_str())) {
        return std::nullopt;
    }
    if (!queue_.push(bytes)) {
        return midi_error::sendFailed;
    }
    queued_.fetch_add(1, std::memory_order_relaxed);
    leaveCyclesAt_ = Clock::now() + linger_;
    return 0;
}

bool JackMidiService::keepReady(std::uint32_t ref) {
    jack_port_t* port = port_.load();
    if (!refs_.known(ref) || !client_ || !port || !active_ || serverStopped()) {
        return false;
    }
    // The same test as a send's, which reads only JACK's shared memory.
    const std::string& destination = refs_.nameOf(ref);
    if (jack_port_connected(port) > 1 || !jack_port_connected_to(port, destination.c_str())) {
        return false;
    }
    leaveCyclesAt_ = Clock::now() + linger_;
    return true;
}

bool JackMidiService::queueLeft() const {
    return left_.load(std::memory_order_acquire) >= queued_.load(std::memory_order_relaxed);
}

void JackMidiService::waitUntilQueueLeft() {
    // Messages leave in the next process cycle; a connection changed before that would carry
    // them to the new destination.
    waitForCycles(client_, stopped_, [this] { return queueLeft(); });
}

std::int32_t JackMidiService::connect(std::uint32_t ref) {
    if (!refs_.known(ref)) {
        return midi_error::unknownDestination;
    }
    closeIfServerStopped();
    if (!client_) {
        return serverLost_ ? midi_error::serviceStopped : midi_error::noService;
    }
    registerPort();
    jack_port_t* port = port_.load();
    if (!port) {
        return midi_error::connectFailed;
    }
    const std::string& destination = refs_.nameOf(ref);
    if (!jack_port_by_name(client_, destination.c_str())) {
        return midi_error::destinationGone;
    }
    if (!joinCycles()) {
        return midi_error::connectFailed;
    }
    // Our port feeds the chosen destination and nothing else, whatever a patchbay connected.
    if (jack_port_connected(port) <= 1 && jack_port_connected_to(port, destination.c_str())) {
        return 0;
    }
    waitUntilQueueLeft();
    const char* ours = jack_port_name(port);
    bool connected = false;
    bool disconnected = false;
    const JackList connections(jack_port_get_all_connections(client_, port));
    for (const char** name = connections.names; name && *name; ++name) {
        if (destination == *name) {
            connected = true;
        } else {
            jack_disconnect(client_, ours, *name);
            disconnected = true;
        }
    }
    if (disconnected) {
        // The count is that of the cycle running, and a connection changed now is carried from
        // a later one on. Once no cycle feeds another port any more, a count of one can only
        // be the chosen destination, and the callback sends nothing before it sees that.
        waitForCycles(client_, stopped_, [&] { return jack_port_connected(port) == (connected ? 1 : 0); });
    }
    if (!connected) {
        const int result = jack_connect(client_, ours, destination.c_str());
        connected = result == 0 || result == EEXIST;
    }
    return connected ? 0 : midi_error::connectFailed;
}

bool JackMidiService::joinCycles() {
    if (!active_) {
        // No callback runs now; the first one empties whatever the buffer held when it left.
        bufferHoldsEvents_.store(true, std::memory_order_relaxed);
        heldCycles_ = 0;
        // Waits for the server's next cycles (about three periods here); connections made while
        // the client was out of the cycles are refused by JACK, so the port has none yet.
        if (jack_activate(client_) != 0) {
            return false;
        }
        active_ = true;
    }
    leaveCyclesAt_ = Clock::now() + linger_;
    return true;
}

std::optional<JackMidiService::Clock::time_point> JackMidiService::idleDeadline() const {
    if (!client_ || !active_ || serverStopped()) {
        return std::nullopt;
    }
    return leaveCyclesAt_;
}

void JackMidiService::idleDeadlineReached() {
    // A client whose server died can only be closed; deactivating it may crash libjack.
    if (!client_ || !active_ || serverStopped()) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now < leaveCyclesAt_) {
        return;  // sent to since the deadline was taken
    }
    // Leaving the cycles before the callback took everything out and emptied the buffer once
    // more would lose what a caller was told had been sent. Messages leave in the next cycle,
    // so this only waits while the server is not cycling: look again later, not in a loop.
    if (!queueLeft() || bufferHoldsEvents_.load(std::memory_order_relaxed)) {
        leaveCyclesAt_ = now + std::max(linger_, std::chrono::milliseconds(50));
        return;
    }
    // Drops the port's connection; the next send or connect makes it again.
    if (jack_deactivate(client_) == 0) {
        active_ = false;
    } else {
        leaveCyclesAt_ = now + std::max(linger_, std::chrono::milliseconds(50));
    }
}

std::int32_t JackMidiService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    if (const auto sent = sendWithoutWaiting(ref, bytes)) {
        return *sent;
    }
    if (const std::int32_t connected = this->connect(ref); connected != 0) {
        return connected;
    }
    return sendWithoutWaiting(ref, bytes).value_or(midi_error::connectFailed);
}

int JackMidiService::process(std::uint32_t frames, void* self) {
    auto* service = static_cast<JackMidiService*>(self);
    // Idle: nothing waits and the buffer was emptied in an earlier cycle.
    if (!service->bufferHoldsEvents_.load(std::memory_order_relaxed) && service->queue_.empty()) {
        return 0;
    }
    jack_port_t* port = service->port_.load(std::memory_order_acquire);
    if (!port) {
        return 0;
    }
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    bool wrote = false;
    std::uint64_t taken = 0;
    // A connection made after this cycle began is carried only from the next one on (what was
    // written in it never arrived, about once in 150 sends right after a connect): the messages
    // wait for the cycle that carries them to their one destination. The count read here is
    // that of this cycle.
    const bool waiting = !service->queue_.empty();
    const bool toOneDestination = waiting && jack_port_connected(port) == 1;
    if (toOneDestination || (waiting && ++service->heldCycles_ > maxHeldCycles)) {
        service->heldCycles_ = 0;
        service->queue_.drain([&](std::span<const std::uint8_t> message) {
            if (!toOneDestination) {
                ++taken;  // held long enough: dropped
                return true;
            }
            if (jack_midi_event_write(buffer, 0, message.data(), message.size()) == 0) {
                wrote = true;
            } else if (wrote) {
                return false;  // the buffer is full: the rest waits for the next cycle
            }
            // What does not fit into an empty buffer never will: it is dropped, not kept forever.
            ++taken;
            return true;
        });
    }
    service->bufferHoldsEvents_.store(wrote, std::memory_order_relaxed);
    service->left_.fetch_add(taken, std::memory_order_release);
    return 0;
}

}  // namespace velqora
