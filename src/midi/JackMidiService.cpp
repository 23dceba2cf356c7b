#include "midi/JackMidiService.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

// Ten bits a byte at 31,250 baud.
constexpr double wireByteSeconds = 10.0 / 31250.0;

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

// How many cycles in a row the process callback keeps the queue while the port is not
// connected to the chosen destination. A connection just made becomes part of the cycles within
// a few; after more the destination left or the connection was removed, and the messages are
// dropped as an unconnected port drops them, and reported so.
constexpr int maxHeldCycles = 8;

// `jack_port_connected_to` shows a new connection as soon as the server has recorded it, which
// may be before the cycle that carries it (what was written then never arrived). After a change
// the connection counts only once it was seen in this many cycles in a row: by then the server
// has switched its graph to the one that holds it.
constexpr int settledCycles = 3;

// Waits until `done` or a few process cycles have passed; bounded, as a stopped server's cycles
// never come.
template <typename Done>
void waitForCycles(std::chrono::microseconds period, const std::atomic<bool>& stopped, Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + 4 * period + std::chrono::milliseconds(20);
    while (!done() && !stopped.load(std::memory_order_acquire) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

JackMidiService::JackMidiService() { silenceMidiLibraries(); }

JackMidiService::~JackMidiService() {
    {
        const std::lock_guard lock(clientMutex_);
        close();
    }
    stopNoteThread();
}

void JackMidiService::stopNoteThread() {
    if (noteThread_.joinable()) {
        quitNotes_.store(true, std::memory_order_release);
        notesWaiting_.release();
        noteThread_.join();
    }
}

void JackMidiService::createInputPort(const std::string& portName, MidiNoteHandler onNote) {
    const std::lock_guard lock(clientMutex_);
    if (inputWanted_) {
        return;
    }
    inputName_ = portName;
    inputWanted_ = true;
    onNote_ = std::move(onNote);
    noteThread_ = std::thread([this] { deliverNotes(); });
    registerPort();
}

void JackMidiService::setInputListening(bool listening) {
    const std::lock_guard lock(clientMutex_);
    listeningWanted_ = listening;
    if (!listening) {
        setListening(false);
        // Out of the cycles again unless a destination needs them (or the sound, which shares
        // the client).
        if (client_ && active_ && targetRef_ == 0 && !serverStopped()) {
            SharedJackClient::instance().setInCycles(SharedJackClient::midiSlot, generation_, false);
            active_ = false;
        }
        return;
    }
    if (!open()) {
        return;
    }
    registerPort();
    if (inputPort_.load() && joinCycles()) {
        setListening(true);
    }
}

void JackMidiService::setListening(bool listening) {
    listening_.store(listening, std::memory_order_release);
    if (client_) {
        SharedJackClient::instance().setListeningInput(generation_, listening ? inputPort_.load() : nullptr);
    }
}

void JackMidiService::deliverNotes() {
    while (true) {
        notesWaiting_.acquire();
        if (quitNotes_.load(std::memory_order_acquire)) {
            return;
        }
        const std::size_t written = ringWritten_.load(std::memory_order_acquire);
        std::size_t read = ringRead_.load(std::memory_order_relaxed);
        while (read != written) {
            const MidiNoteEvent note = ring_[read % ringSize];
            ringRead_.store(++read, std::memory_order_release);
            if (onNote_) {
                onNote_(note);
            }
        }
        // After the notes that came before it: a controller unplugged mid-note released nothing.
        if (inputLost_.exchange(false, std::memory_order_acq_rel) && onNote_) {
            onNote_({midiInputGone, 0, 0});
        }
    }
}

void JackMidiService::takeInput(std::uint32_t frames) {
    jack_port_t* input = inputPort_.load(std::memory_order_acquire);
    if (!input || !listening_.load(std::memory_order_acquire)) {
        return;
    }
    void* buffer = jack_port_get_buffer(input, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    bool any = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size < 2 || event.size > 3 ||
            !isPassedOnInput(event.buffer[0])) {
            continue;
        }
        const std::uint8_t kind = event.buffer[0] & 0xF0;
        // A program change has one data byte, every other kind passed on two.
        if (event.size != (kind == 0xC0 ? 2u : 3u)) {
            continue;
        }
        const std::size_t written = ringWritten_.load(std::memory_order_relaxed);
        if (written - ringRead_.load(std::memory_order_acquire) >= ringSize) {
            break;  // the consumer is behind: later notes are dropped rather than waited for
        }
        if (kind == 0x80 || kind == 0x90) {
            // A note-on at velocity 0 is how many controllers say note-off.
            const bool off = kind == 0x80 || event.buffer[2] == 0;
            ring_[written % ringSize] = {
                static_cast<std::uint8_t>((off ? 0x80 : 0x90) | (event.buffer[0] & 0x0F)), event.buffer[1],
                event.buffer[2]};
        } else {
            ring_[written % ringSize] = {event.buffer[0], event.buffer[1],
                                         event.size == 3 ? event.buffer[2] : std::uint8_t{0}};
        }
        ringWritten_.store(written + 1, std::memory_order_release);
        any = true;
    }
    if (any) {
        notesWaiting_.release();
    }
}

void JackMidiService::createClient(const std::string& clientName) {
    const std::lock_guard lock(clientMutex_);
    clientName_ = clientName;
    clientWanted_ = true;
    open();
}

void JackMidiService::createOutputPort(const std::string& portName) {
    const std::lock_guard lock(clientMutex_);
    portName_ = portName;
    portWanted_ = true;
    registerPort();
}

void JackMidiService::updatePeriod() {
    const jack_nframes_t rate = jack_get_sample_rate(client_);
    periodMicroseconds_.store(rate > 0 ? 1'000'000LL * jack_get_buffer_size(client_) / rate : 0);
    framesPerWireByte_.store(rate * wireByteSeconds, std::memory_order_relaxed);
}

bool JackMidiService::open() {
    closeIfServerStopped();
    if (client_) {
        return true;
    }
    if (!clientWanted_) {
        return false;
    }
    stopped_.store(false);
    const SharedJackClient::Joined joined =
        SharedJackClient::instance().join(SharedJackClient::midiSlot, part(), clientName_);
    if (!joined.client) {
        return false;
    }
    jack_client_t* client = joined.client;
    // What was queued for the server that went away does not go to this one.
    queue_.clear();
    left_.store(queued_.load());
    settled_.store(queued_.load());
    awaiting_ = 0;
    awaitingTarget_ = nullptr;
    targetRef_ = 0;
    chooseTarget(nullptr, {});
    targetConnected_.store(false);
    ours_.store(nullptr);
    // Activated once a destination is chosen, and from then on until the end.
    active_ = false;
    client_ = client;
    generation_ = joined.generation;
    serverLost_ = false;
    updatePeriod();
    registerPort();
    if (listeningWanted_ && inputPort_.load() && joinCycles()) {
        setListening(true);
    }
    return true;
}

JackClientPart JackMidiService::part() {
    JackClientPart part;
    part.self = this;
    // All of these run on libjack's threads; none of them waits or allocates.
    part.process = [](std::uint32_t frames, jack_port_t*, void* self) { process(frames, self); };
    part.portConnect = &JackMidiService::connectionChanged;
    part.portRegistration = &JackMidiService::portRegistered;
    part.clientRegistration = &JackMidiService::clientRegistered;
    part.bufferSize = [](std::uint32_t frames, void* self) {
        auto* service = static_cast<JackMidiService*>(self);
        const jack_nframes_t rate = jack_get_sample_rate(service->client_);
        service->periodMicroseconds_.store(rate > 0 ? 1'000'000LL * frames / rate : 0);
        service->framesPerWireByte_.store(rate * wireByteSeconds, std::memory_order_relaxed);
    };
    part.serverGone = [](void* self) {
        static_cast<JackMidiService*>(self)->stopped_.store(true, std::memory_order_release);
    };
    part.letGo = [](void* self) { static_cast<JackMidiService*>(self)->letGo(); };
    return part;
}

void JackMidiService::letGo() {
    // A call under way notices the stopped server itself, at its next step or the next call.
    if (clientMutex_.try_lock()) {
        closeIfServerStopped();
        clientMutex_.unlock();
    }
}

void JackMidiService::registerPort() {
    if (!client_ || serverStopped()) {
        return;
    }
    if (portWanted_ && !port_.load()) {
        port_.store(
            jack_port_register(client_, portName_.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0));
    }
    if (inputWanted_ && !inputPort_.load()) {
        inputPort_.store(
            jack_port_register(client_, inputName_.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0));
    }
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
    }
    active_ = false;
    listening_.store(false);
    // Closed with the client, or unregistered when the sound keeps the client.
    SharedJackClient::instance().leave(SharedJackClient::midiSlot, generation_,
                                       {port_.load(), inputPort_.load()});
    client_ = nullptr;
    generation_ = 0;
    port_.store(nullptr);
    inputPort_.store(nullptr);
    listening_.store(false);
    target_.store(nullptr);
    ours_.store(nullptr);
    targetRef_ = 0;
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
    const std::lock_guard lock(clientMutex_);
    refs_.startListing();
    if (!open()) {
        return 0;
    }
    registerPort();
    const JackList ports(jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput));
    for (const char** name = ports.names; name && *name; ++name) {
        // Our own "MIDI IN" is no destination.
        if (jack_port_t* own = inputPort_.load(); own && std::string_view(*name) == jack_port_name(own)) {
            continue;
        }
        refs_.list(refs_.refFor(*name));
    }
    return refs_.count();
}

std::uint32_t JackMidiService::destinationNamed(const std::string& name) {
    const std::lock_guard lock(clientMutex_);
    if (!open()) {
        return 0;
    }
    registerPort();
    // What the list holds, and nothing else: a MIDI input under its own name (not an alias),
    // and not our own "MIDI IN".
    jack_port_t* port = jack_port_by_name(client_, name.c_str());
    if (!port || port == inputPort_.load() || (jack_port_flags(port) & JackPortIsInput) == 0 ||
        std::string_view(jack_port_type(port)) != JACK_DEFAULT_MIDI_TYPE ||
        std::string_view(jack_port_name(port)) != name) {
        return 0;
    }
    return refs_.refFor(name);
}

// Left, and confirmed or not: a cycle after the last was written.
bool JackMidiService::queueLeft() const {
    return settled_.load(std::memory_order_acquire) >= queued_.load(std::memory_order_relaxed);
}

void JackMidiService::waitUntilQueueLeft() {
    // Messages leave in the next process cycle; a connection changed before that would carry
    // them to the new destination.
    waitForCycles(period(), stopped_, [this] { return queueLeft(); });
}

bool JackMidiService::joinCycles() {
    if (active_) {
        return true;
    }
    heldCycles_ = 0;
    // Waits for the server's next cycles (about three periods), unless the sound keeps the
    // client in them already.
    if (!SharedJackClient::instance().setInCycles(SharedJackClient::midiSlot, generation_, true)) {
        return false;
    }
    active_ = true;
    return true;
}

void JackMidiService::dropOurConnection() {
    jack_port_t* made = ours_.exchange(nullptr);
    // Only while the port under that name is still the one we connected to: a destination that
    // went away took our connection along, and one that came back under its name is another port.
    if (made && jack_port_by_name(client_, oursName_.c_str()) == made) {
        jack_disconnect(client_, jack_port_name(port_.load()), oursName_.c_str());
    }
}

std::int32_t JackMidiService::connect(std::uint32_t ref) {
    const std::lock_guard lock(clientMutex_);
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
    jack_port_t* destinationPort = jack_port_by_name(client_, destination.c_str());
    if (!destinationPort) {
        return midi_error::destinationGone;
    }
    // Already connected, as JACK's callbacks told: nothing to ask the server.
    const bool gone = targetGone_.load(std::memory_order_acquire);
    if (active_ && targetRef_ == ref && target_.load() == destinationPort && targetConnected_.load() &&
        !gone) {
        return 0;
    }
    if (!joinCycles()) {
        return midi_error::connectFailed;
    }
    // A port said to be gone that the server still lists under its name is a newer one (JACK
    // reuses its ports' places): what was said concerned the one before.
    if (targetRef_ != ref || target_.load() != destinationPort || gone) {
        // What was handed over for the destination chosen before goes there first.
        waitUntilQueueLeft();
        if (ours_.load() != destinationPort) {
            dropOurConnection();
        }
        targetConnected_.store(false);
        chooseTarget(destinationPort, destination);
        targetRef_ = ref;
    }
    // EEXIST: a patchbay connected them already; that connection stays the patchbay's.
    const int result = jack_connect(client_, jack_port_name(port), destination.c_str());
    graphChanges_.fetch_add(1, std::memory_order_release);
    if (result == 0) {
        oursName_ = destination;
        ours_.store(destinationPort);
    } else if (result != EEXIST) {
        return midi_error::connectFailed;
    }
    targetConnected_.store(true);
    return 0;
}

std::int32_t JackMidiService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    return queueSend(ref, bytes, false);
}

std::int32_t JackMidiService::sendSpaced(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    return queueSend(ref, bytes, true);
}

std::int32_t JackMidiService::queueSend(std::uint32_t ref, std::span<const std::uint8_t> bytes, bool spaced) {
    const std::lock_guard lock(clientMutex_);
    if (!refs_.known(ref)) {
        return midi_error::unknownDestination;
    }
    // Sent to the chosen destination while it is still the port we connected: queued at once,
    // without asking the server. Anything else is connected first.
    jack_port_t* target = target_.load();
    const bool chosen = client_ && !serverStopped() && active_ && targetRef_ == ref && target &&
                        !targetGone_.load(std::memory_order_acquire) &&
                        jack_port_by_name(client_, refs_.nameOf(ref).c_str()) == target;
    if (!chosen) {
        if (const std::int32_t connected = connect(ref); connected != 0) {
            return connected;
        }
    }
    if (!queue_.push(bytes, spaced)) {
        return midi_error::sendFailed;
    }
    queued_.fetch_add(1, std::memory_order_release);
    return 0;
}

std::int32_t JackMidiService::delivery(std::uint64_t from, std::uint64_t to, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Read first: the outcomes of what it covers are stored before it.
        const std::uint64_t settled = settled_.load(std::memory_order_acquire);
        if (dropped_.load(std::memory_order_acquire) > from) {
            return midi_error::connectFailed;
        }
        if (unconfirmed_.load(std::memory_order_acquire) > from) {
            return midi_error::notConfirmed;
        }
        if (settled >= to) {
            return 0;
        }
        if (serverStopped() || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server does not cycle: what waits now is reported as not sent, so it is never written
    // later, when the server lets the cycles run again.
    const std::uint64_t waiting = std::max(to, queued_.load(std::memory_order_acquire));
    std::uint64_t expired = expired_.load();
    while (expired < waiting && !expired_.compare_exchange_weak(expired, waiting)) {
    }
    return serverStopped() ? midi_error::serviceStopped : midi_error::timedOut;
}

void JackMidiService::connectionChanged(jack_client_t* client, std::uint32_t a, std::uint32_t b,
                                        int connected, void* self) {
    auto* service = static_cast<JackMidiService*>(self);
    jack_port_t* first = jack_port_by_id(client, a);
    jack_port_t* second = jack_port_by_id(client, b);
    if (jack_port_t* input = service->inputPort_.load();
        input && !connected && (first == input || second == input)) {
        service->inputLost_.store(true, std::memory_order_release);
        service->notesWaiting_.release();
        return;
    }
    jack_port_t* port = service->port_.load();
    jack_port_t* other = first == port ? second : second == port ? first : nullptr;
    if (!port || !other) {
        return;
    }
    service->graphChanges_.fetch_add(1, std::memory_order_release);
    // Told late, on libjack's own thread: by now the two may be connected again, by us, and
    // that newer connection is ours to remove later, not a patchbay's.
    if (connected || jack_port_connected_to(port, jack_port_name(other)) != 0) {
        return;
    }
    if (other == service->target_.load()) {
        service->targetConnected_.store(false);
    }
    jack_port_t* made = other;
    service->ours_.compare_exchange_strong(made, nullptr);
}

void JackMidiService::chooseTarget(jack_port_t* port, const std::string& name) {
    {
        const std::lock_guard lock(targetClientMutex_);
        targetClient_ = name.substr(0, name.find(':'));
    }
    targetGone_.store(false, std::memory_order_release);
    target_.store(port, std::memory_order_release);
}

void JackMidiService::portRegistered(jack_client_t* client, std::uint32_t id, int registered, void* self) {
    auto* service = static_cast<JackMidiService*>(self);
    jack_port_t* target = service->target_.load(std::memory_order_acquire);
    if (!registered && target && jack_port_by_id(client, id) == target) {
        service->targetGone_.store(true, std::memory_order_release);
    }
}

void JackMidiService::clientRegistered(const char* name, int registered, void* self) {
    auto* service = static_cast<JackMidiService*>(self);
    if (registered || name == nullptr) {
        return;
    }
    const std::lock_guard lock(service->targetClientMutex_);
    if (!service->targetClient_.empty() && service->targetClient_ == name) {
        service->targetGone_.store(true, std::memory_order_release);
    }
}

void JackMidiService::process(std::uint32_t frames, void* self) {
    auto* service = static_cast<JackMidiService*>(self);
    service->takeInput(frames);
    jack_port_t* port = service->port_.load(std::memory_order_acquire);
    if (!port) {
        return;
    }
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    jack_port_t* target = service->target_.load(std::memory_order_acquire);
    const std::uint32_t changes = service->graphChanges_.load(std::memory_order_acquire);
    if (changes != service->seenGraphChanges_ || target != service->seenTarget_) {
        service->seenGraphChanges_ = changes;
        service->seenTarget_ = target;
        service->connectedCycles_ = 0;
    }
    const bool gone = service->targetGone_.load(std::memory_order_acquire);
    // What the last cycle wrote: delivered if the destination is still there, connected, and
    // the server said nothing of its going away. Reads the graph in shared memory: no lock, no
    // allocation, no system call.
    if (service->awaiting_ != 0) {
        const bool stillThere = !gone && target && target == service->awaitingTarget_ &&
                                jack_port_connected_to(port, jack_port_name(target)) != 0;
        if (!stillThere) {
            service->unconfirmed_.store(service->awaiting_, std::memory_order_release);
        }
        service->settled_.store(service->awaiting_, std::memory_order_release);
        service->awaiting_ = 0;
    }
    const auto lookAtConnection = [&] {
        const bool now = !gone && target && jack_port_connected_to(port, jack_port_name(target)) != 0;
        service->connectedCycles_ = now ? std::min(service->connectedCycles_ + 1, settledCycles) : 0;
    };
    if (service->queue_.empty()) {
        // Idle: only for the few cycles after a change, until the connection has settled.
        if (target && service->connectedCycles_ < settledCycles) {
            lookAtConnection();
        }
        service->heldCycles_ = 0;
        return;
    }
    // The messages wait for a cycle that carries them to the chosen destination, and to whatever
    // a patchbay added.
    lookAtConnection();
    const bool connected = service->connectedCycles_ >= settledCycles;
    const bool drop = !connected && ++service->heldCycles_ > maxHeldCycles;
    if (connected || drop) {
        service->heldCycles_ = 0;
    }
    const std::uint64_t expired = service->expired_.load(std::memory_order_acquire);
    const std::uint64_t before = service->left_.load(std::memory_order_relaxed);
    std::uint64_t taken = 0;
    std::uint64_t lastDropped = 0;
    bool wrote = false;
    // Frame times: this cycle's first frame, and where the last message written here went.
    const std::uint32_t cycleStart = jack_last_frame_time(service->client_);
    std::uint32_t offset = 0;
    service->queue_.drain([&](std::span<const std::uint8_t> message, bool spaced) {
        const std::uint64_t number = before + taken + 1;
        if (number > expired) {
            if (spaced && connected) {
                // Wrapping arithmetic: a wire that has long been free counts as free now.
                const auto wait = static_cast<std::int32_t>(service->wireFreeAt_ - cycleStart);
                offset = std::max(offset, static_cast<std::uint32_t>(std::max(wait, 0)));
                if (offset >= frames) {
                    return false;  // its turn comes in a later cycle
                }
            }
            if (!connected) {
                if (!drop) {
                    return false;
                }
                lastDropped = number;
            } else if (jack_midi_event_write(buffer, offset, message.data(), message.size()) == 0) {
                wrote = true;
                service->wireFreeAt_ = cycleStart + offset +
                                       static_cast<std::uint32_t>(std::ceil(
                                           service->framesPerWireByte_.load(std::memory_order_relaxed) *
                                           static_cast<double>(message.size())));
            } else if (wrote) {
                return false;  // the buffer is full: the rest waits for the next cycle
            } else {
                lastDropped = number;  // what does not fit into an empty buffer never will
            }
        }
        ++taken;
        return true;
    });
    if (lastDropped != 0) {
        service->dropped_.store(lastDropped, std::memory_order_release);
    }
    service->left_.fetch_add(taken, std::memory_order_release);
    if (wrote) {
        service->awaiting_ = before + taken;
        service->awaitingTarget_ = target;
    } else if (taken > 0) {
        service->settled_.store(before + taken, std::memory_order_release);
    }
}

}  // namespace velqora
