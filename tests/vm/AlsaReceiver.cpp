#include "AlsaReceiver.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <memory>

namespace velqora::test {

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits on the descriptors of `count` and `fill` until one is readable or the deadline passed.
template <typename Fill>
bool waitReadable(int count, Fill fill, Clock::time_point deadline) {
    std::vector<pollfd> fds(static_cast<std::size_t>(count > 0 ? count : 1));
    const int filled = fill(fds.data(), static_cast<unsigned int>(fds.size()));
    return ::poll(fds.data(), static_cast<nfds_t>(filled), millisecondsUntil(deadline)) > 0;
}

}  // namespace

AlsaReceiver::AlsaReceiver(const std::string& clientName, const std::string& portName)
    : clientName_(clientName), portName_(portName) {
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
        seq_ = nullptr;
        return;
    }
    snd_seq_set_client_name(seq_, clientName_.c_str());
    client_ = snd_seq_client_id(seq_);
    addPort();
}

AlsaReceiver::~AlsaReceiver() {
    if (seq_ != nullptr) {
        snd_seq_close(seq_);
    }
}

void AlsaReceiver::addPort() {
    if (seq_ != nullptr && port_ < 0) {
        const int port = snd_seq_create_simple_port(
            seq_, portName_.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_HARDWARE);
        port_ = port >= 0 ? port : -1;
    }
}

void AlsaReceiver::removePort() {
    if (seq_ != nullptr && port_ >= 0) {
        snd_seq_delete_simple_port(seq_, port_);
        port_ = -1;
    }
}

void AlsaReceiver::readUntil(Clock::time_point deadline, std::size_t count) {
    if (seq_ == nullptr) {
        return;
    }
    snd_midi_event_t* decoder = nullptr;
    snd_midi_event_new(256, &decoder);
    const std::unique_ptr<snd_midi_event_t, decltype(&snd_midi_event_free)> decoderOwner(
        decoder, &snd_midi_event_free);
    snd_midi_event_no_status(decoder, 1);
    while (arrivals_.size() < count) {
        snd_seq_event_t* event = nullptr;
        const int read = snd_seq_event_input(seq_, &event);
        if (read == -EAGAIN) {
            const bool readable = waitReadable(
                snd_seq_poll_descriptors_count(seq_, POLLIN),
                [this](pollfd* fds, unsigned int n) {
                    return snd_seq_poll_descriptors(seq_, fds, n, POLLIN);
                },
                deadline);
            if (!readable) {
                return;
            }
            continue;
        }
        if (read < 0 || event == nullptr) {
            continue;  // -ENOSPC: the input overran; what was lost will be missing from the result
        }
        if (event->type == SND_SEQ_EVENT_PORT_SUBSCRIBED || event->type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED) {
            continue;
        }
        Message bytes;
        if (event->type == SND_SEQ_EVENT_SYSEX) {
            const auto* data = static_cast<const std::uint8_t*>(event->data.ext.ptr);
            bytes.assign(data, data + event->data.ext.len);
        } else {
            std::uint8_t buffer[256];
            const long size = snd_midi_event_decode(decoder, buffer, sizeof buffer, event);
            if (size > 0) {
                bytes.assign(buffer, buffer + size);
            }
        }
        // A SysEx message may come in several events; it is complete at its End of Exclusive.
        if (!bytes.empty() && (bytes.front() == 0xF0 || !pending_.empty())) {
            pending_.insert(pending_.end(), bytes.begin(), bytes.end());
            if (pending_.back() != 0xF7) {
                continue;
            }
            bytes = std::move(pending_);
            pending_.clear();
        }
        if (!bytes.empty()) {
            arrivals_.push_back({std::move(bytes), event->source.client, event->source.port, Clock::now()});
        }
    }
}

std::vector<Message> AlsaReceiver::messages() const {
    std::vector<Message> result;
    for (const Arrival& arrival : arrivals_) {
        result.push_back(arrival.bytes);
    }
    return result;
}

std::vector<Message> AlsaReceiver::waitForMessages(std::size_t count) {
    readUntil(Clock::now() + arrivalLimit, count);
    return messages();
}

std::vector<Message> AlsaReceiver::settle() {
    readUntil(Clock::now() + quietPeriod, SIZE_MAX);
    return messages();
}

RawMidiInput::RawMidiInput(int card, int device) {
    const std::string name = "hw:" + std::to_string(card) + "," + std::to_string(device);
    if (snd_rawmidi_open(&in_, nullptr, name.c_str(), SND_RAWMIDI_NONBLOCK) < 0) {
        in_ = nullptr;
        return;
    }
    // The device passes on only what arrives after its input was started, and the first read
    // starts it.
    std::uint8_t byte = 0;
    snd_rawmidi_read(in_, &byte, 1);
}

RawMidiInput::~RawMidiInput() {
    if (in_ != nullptr) {
        snd_rawmidi_close(in_);
    }
}

Message RawMidiInput::read(std::size_t count) {
    Message bytes;
    if (in_ == nullptr) {
        return bytes;
    }
    const auto readFor = [&](Clock::time_point deadline, std::size_t want) {
        while (bytes.size() < want) {
            std::uint8_t buffer[256];
            const ssize_t got = snd_rawmidi_read(in_, buffer, sizeof buffer);
            if (got > 0) {
                bytes.insert(bytes.end(), buffer, buffer + got);
                continue;
            }
            if (got != -EAGAIN) {
                return;
            }
            const bool readable = waitReadable(
                snd_rawmidi_poll_descriptors_count(in_),
                [this](pollfd* fds, unsigned int n) { return snd_rawmidi_poll_descriptors(in_, fds, n); },
                deadline);
            if (!readable) {
                return;
            }
        }
    };
    readFor(Clock::now() + arrivalLimit, count);
    readFor(Clock::now() + quietPeriod, SIZE_MAX);
    return bytes;
}

std::vector<SequencerPort> sequencerPorts() {
    std::vector<SequencerPort> ports;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
        return ports;
    }
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            ports.push_back({id, snd_seq_client_info_get_name(client), snd_seq_client_info_get_card(client),
                             snd_seq_port_info_get_port(port), snd_seq_port_info_get_name(port),
                             snd_seq_port_info_get_capability(port), snd_seq_port_info_get_type(port)});
        }
    }
    snd_seq_close(seq);
    return ports;
}

std::string sequencerClientName(int client) {
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
        return "";
    }
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_alloca(&info);
    std::string name;
    if (snd_seq_get_any_client_info(seq, client, info) >= 0) {
        name = snd_seq_client_info_get_name(info);
    }
    snd_seq_close(seq);
    return name;
}

}  // namespace velqora::test
