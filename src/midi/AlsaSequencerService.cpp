#include "midi/AlsaSequencerService.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

// A port that can receive from us: writable and open to subscriptions, of a MIDI kind.
bool isDestination(const snd_seq_port_info_t* port) {
    const unsigned int wanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    const unsigned int caps = snd_seq_port_info_get_capability(port);
    const unsigned int type = snd_seq_port_info_get_type(port);
    return (caps & wanted) == wanted && (caps & SND_SEQ_PORT_CAP_NO_EXPORT) == 0 &&
           (type &
            (SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_APPLICATION)) != 0;
}

std::string nameOf(snd_seq_client_info_t* client, const snd_seq_port_info_t* port) {
    return std::string(snd_seq_client_info_get_name(client)) + ":" + snd_seq_port_info_get_name(port) + " " +
           std::to_string(snd_seq_port_info_get_client(port)) + ":" +
           std::to_string(snd_seq_port_info_get_port(port));
}

}  // namespace

AlsaSequencerService::AlsaSequencerService() { silenceMidiLibraries(); }

AlsaSequencerService::~AlsaSequencerService() {
    if (reader_.joinable()) {
        const std::uint64_t one = 1;
        // An eventfd write of 8 bytes never fails short; the thread wakes and ends.
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
        reader_.join();
    }
    if (wake_ >= 0) {
        ::close(wake_);
    }
    if (seq_) {
        snd_seq_close(seq_);
    }
}

bool AlsaSequencerService::available() {
    silenceMidiLibraries();
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0) {
        return false;
    }
    snd_seq_close(seq);
    return true;
}

void AlsaSequencerService::createClient(const std::string& clientName) {
    const std::lock_guard lock(mutex_);
    clientName_ = clientName;
    clientWanted_ = true;
    open();
}

void AlsaSequencerService::createOutputPort(const std::string& portName) {
    const std::lock_guard lock(mutex_);
    portName_ = portName;
    portWanted_ = true;
    createPorts();
}

void AlsaSequencerService::createInputPort(const std::string& portName, MidiNoteHandler onNote) {
    const std::lock_guard lock(mutex_);
    if (inputWanted_) {
        return;
    }
    inputName_ = portName;
    inputWanted_ = true;
    onNote_ = std::move(onNote);
    createPorts();
}

void AlsaSequencerService::setInputListening(bool listening) {
    const std::lock_guard lock(mutex_);
    if (listening && !listening_ && inputPort_ >= 0) {
        // What a controller played while nobody listened is not played now.
        std::vector<MidiNoteEvent> none;
        takeEvents(none);
    }
    listening_ = listening;
}

bool AlsaSequencerService::open() {
    if (seq_) {
        return true;
    }
    if (!clientWanted_) {
        return false;
    }
    // Non-blocking: a destination whose input is full fails the send instead of holding us,
    // and the reading thread takes out what has arrived without waiting for more.
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
        seq_ = nullptr;
        return false;
    }
    snd_seq_set_client_name(seq_, clientName_.c_str());
    clientId_ = snd_seq_client_id(seq_);
    createPorts();
    return true;
}

void AlsaSequencerService::createPorts() {
    if (!seq_) {
        return;
    }
    if (portWanted_ && port_ < 0) {
        const int port = snd_seq_create_simple_port(
            seq_, portName_.c_str(), SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        port_ = port >= 0 ? port : -1;
    }
    if (inputWanted_ && inputPort_ < 0) {
        const int port = snd_seq_create_simple_port(
            seq_, inputName_.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        inputPort_ = port >= 0 ? port : -1;
        if (inputPort_ >= 0) {
            startReading();
        }
    }
}

void AlsaSequencerService::startReading() {
    if (reader_.joinable()) {
        return;
    }
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0) {
        return;  // the port stays, and what arrives on it is never read
    }
    reader_ = std::thread([this] { readInput(); });
}

void AlsaSequencerService::readInput() {
    std::vector<pollfd> fds(1);
    {
        const std::lock_guard lock(mutex_);
        const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
        fds.resize(1 + static_cast<std::size_t>(count > 0 ? count : 0));
        const int filled =
            snd_seq_poll_descriptors(seq_, fds.data() + 1, static_cast<unsigned int>(fds.size() - 1), POLLIN);
        fds.resize(1 + static_cast<std::size_t>(filled > 0 ? filled : 0));
    }
    fds[0] = {wake_, POLLIN, 0};
    std::vector<MidiNoteEvent> notes;
    while (true) {
        // Without a timeout: the thread sleeps until an event or the end comes.
        if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[0].revents != 0) {
            return;
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            // A descriptor in error would wake poll() at once, forever.
            if ((fds[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                return;
            }
        }
        notes.clear();
        {
            const std::lock_guard lock(mutex_);
            takeEvents(notes);
        }
        for (const MidiNoteEvent& note : notes) {
            if (onNote_) {
                onNote_(note);
            }
        }
    }
}

void AlsaSequencerService::takeEvents(std::vector<MidiNoteEvent>& notes) {
    while (true) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(seq_, &event);
        if (result == -ENOSPC) {
            continue;  // the input overran and lost events; those after them still count
        }
        if (result < 0) {
            return;  // -EAGAIN: everything that arrived is out
        }
        if (event == nullptr || !listening_ || event->dest.port != inputPort_) {
            continue;
        }
        const auto channelOf = [](unsigned char channel) {
            return static_cast<std::uint8_t>(channel & 0x0F);
        };
        const auto seven = [](long value) { return static_cast<std::uint8_t>(value & 0x7F); };
        switch (event->type) {
            case SND_SEQ_EVENT_NOTEON:
            case SND_SEQ_EVENT_NOTEOFF: {
                const std::uint8_t channel = channelOf(event->data.note.channel);
                const std::uint8_t key = seven(event->data.note.note);
                const std::uint8_t velocity = seven(event->data.note.velocity);
                // A note-on at velocity 0 is how many controllers say note-off.
                if (event->type == SND_SEQ_EVENT_NOTEON && velocity > 0) {
                    notes.push_back({static_cast<std::uint8_t>(0x90 | channel), key, velocity});
                } else {
                    notes.push_back({static_cast<std::uint8_t>(0x80 | channel), key,
                                     event->type == SND_SEQ_EVENT_NOTEOFF ? velocity : std::uint8_t{0}});
                }
                break;
            }
            case SND_SEQ_EVENT_CONTROLLER:
                notes.push_back({static_cast<std::uint8_t>(0xB0 | channelOf(event->data.control.channel)),
                                 seven(event->data.control.param), seven(event->data.control.value)});
                break;
            case SND_SEQ_EVENT_PGMCHANGE:
                notes.push_back({static_cast<std::uint8_t>(0xC0 | channelOf(event->data.control.channel)),
                                 seven(event->data.control.value), 0});
                break;
            case SND_SEQ_EVENT_PITCHBEND: {
                // The sequencer gives the bend centred on 0 (-8192 ... 8191); the wire centres it on 8192.
                const long wire = std::clamp<long>(event->data.control.value + 8192, 0, 16383);
                notes.push_back({static_cast<std::uint8_t>(0xE0 | channelOf(event->data.control.channel)),
                                 seven(wire), seven(wire >> 7)});
                break;
            }
            case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
                // A controller's connection to the input went away: closed, or unplugged.
                notes.push_back({midiInputGone, 0, 0});
                break;
            default:
                break;
        }
    }
}

int AlsaSequencerService::destinationCount() {
    const std::lock_guard lock(mutex_);
    refs_.startListing();
    if (!open()) {
        return 0;
    }
    createPorts();
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq_, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        // The system client only announces; our own client has no destinations.
        if (id == SND_SEQ_CLIENT_SYSTEM || id == clientId_) {
            continue;
        }
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq_, port) >= 0) {
            if (!isDestination(port)) {
                continue;
            }
            const std::uint32_t ref = refs_.refFor(nameOf(client, port));
            addresses_[ref] = {id, snd_seq_port_info_get_port(port)};
            refs_.list(ref);
        }
    }
    return refs_.count();
}

std::string AlsaSequencerService::nameAt(Address address) const {
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    if (snd_seq_get_any_client_info(seq_, address.client, client) < 0 ||
        snd_seq_get_any_port_info(seq_, address.client, address.port, port) < 0 || !isDestination(port)) {
        return {};
    }
    return nameOf(client, port);
}

bool AlsaSequencerService::locate(std::uint32_t ref, Address& address) {
    const auto found = addresses_.find(ref);
    if (found == addresses_.end()) {
        return false;
    }
    // The name holds the address, so the destination can only be there, or nowhere.
    address = found->second;
    return nameAt(address) == refs_.nameOf(ref);
}

bool AlsaSequencerService::connectTo(Address address) {
    if (connected_ && (connected_->client != address.client || connected_->port != address.port)) {
        // The device we no longer send to may close its output again; a subscription that a
        // patchbay made stays.
        if (madeByUs_) {
            snd_seq_disconnect_to(seq_, port_, connected_->client, connected_->port);
        }
        connected_.reset();
        madeByUs_ = false;
    }
    snd_seq_port_subscribe_t* subscription = nullptr;
    snd_seq_port_subscribe_alloca(&subscription);
    snd_seq_addr_t sender{static_cast<unsigned char>(clientId_), static_cast<unsigned char>(port_)};
    snd_seq_addr_t destination{static_cast<unsigned char>(address.client),
                               static_cast<unsigned char>(address.port)};
    snd_seq_port_subscribe_set_sender(subscription, &sender);
    snd_seq_port_subscribe_set_dest(subscription, &destination);
    // A destination that went away took the subscription with it; one that came back needs a
    // new one. One that is there already is ours only if we made it.
    if (snd_seq_get_port_subscription(seq_, subscription) == 0) {
        if (!connected_) {
            connected_ = address;
        }
        return true;
    }
    if (snd_seq_subscribe_port(seq_, subscription) != 0) {
        return false;
    }
    connected_ = address;
    madeByUs_ = true;
    return true;
}

std::int32_t AlsaSequencerService::connectAt(std::uint32_t ref, Address& address) {
    if (!refs_.known(ref)) {
        return midi_error::unknownDestination;
    }
    if (!seq_) {
        return midi_error::noService;
    }
    if (port_ < 0) {
        return midi_error::connectFailed;
    }
    if (!locate(ref, address)) {
        return midi_error::destinationGone;
    }
    return connectTo(address) ? 0 : midi_error::connectFailed;
}

std::int32_t AlsaSequencerService::connect(std::uint32_t ref) {
    const std::lock_guard lock(mutex_);
    Address address{};
    return connectAt(ref, address);
}

std::int32_t AlsaSequencerService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(mutex_);
    Address address{};
    if (const std::int32_t connected = connectAt(ref, address); connected != 0) {
        return connected;
    }
    if (bytes.empty()) {
        return midi_error::sendFailed;
    }
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, port_);
    // To our port's subscribers: the chosen destination, subscribed above, and the patchbay's.
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    int result = 0;
    if (bytes.front() == 0xF0) {
        // A whole system-exclusive message goes out as one event.
        snd_seq_ev_set_sysex(&event, static_cast<unsigned int>(bytes.size()),
                             const_cast<std::uint8_t*>(bytes.data()));
        result = snd_seq_event_output_direct(seq_, &event);
    } else {
        snd_midi_event_t* encoder = nullptr;
        if (snd_midi_event_new(bytes.size(), &encoder) < 0) {
            return midi_error::sendFailed;
        }
        std::size_t done = 0;
        while (result >= 0 && done < bytes.size()) {
            const long used = snd_midi_event_encode(encoder, bytes.data() + done,
                                                    static_cast<long>(bytes.size() - done), &event);
            if (used <= 0) {
                result = -EINVAL;
                break;
            }
            done += static_cast<std::size_t>(used);
            if (event.type != SND_SEQ_EVENT_NONE) {
                result = snd_seq_event_output_direct(seq_, &event);
            }
        }
        snd_midi_event_free(encoder);
    }
    if (result == -ENOENT) {
        return midi_error::destinationGone;
    }
    return result < 0 ? midi_error::sendFailed : 0;
}

}  // namespace velqora
