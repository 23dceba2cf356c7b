#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct _snd_seq;
struct _snd_rawmidi;

namespace velqora::test {

using Message = std::vector<std::uint8_t>;

// How long a receiver waits for messages that should arrive. Generous: the tests run in an
// emulated machine, and only a missing message ever waits this long.
inline constexpr std::chrono::milliseconds arrivalLimit{10000};
// How long a receiver listens for messages that should not arrive.
inline constexpr std::chrono::milliseconds quietPeriod{300};

// A client of the ALSA sequencer with one port that other clients can write to and
// subscribe to, like an instrument's input. It records every complete message that arrives
// and the sequencer address it came from.
class AlsaReceiver {
  public:
    struct Arrival {
        Message bytes;
        int sourceClient;
        int sourcePort;
        std::chrono::steady_clock::time_point at;  // when this receiver read it
    };

    AlsaReceiver(const std::string& clientName, const std::string& portName);
    ~AlsaReceiver();
    AlsaReceiver(const AlsaReceiver&) = delete;
    AlsaReceiver& operator=(const AlsaReceiver&) = delete;

    bool isOpen() const { return seq_ != nullptr && port_ >= 0; }
    const std::string& clientName() const { return clientName_; }
    const std::string& portName() const { return portName_; }
    int client() const { return client_; }

    // The port goes away (its subscriptions with it) while the client stays, and comes back
    // under the same name; the sequencer gives it the same address again.
    void removePort();
    void addPort();

    // Waits until `count` messages arrived (or `arrivalLimit` passed); returns all so far.
    std::vector<Message> waitForMessages(std::size_t count);
    // Listens for `quietPeriod` more and returns everything received.
    std::vector<Message> settle();
    const std::vector<Arrival>& arrivals() const { return arrivals_; }

  private:
    void readUntil(std::chrono::steady_clock::time_point deadline, std::size_t count);
    std::vector<Message> messages() const;

    _snd_seq* seq_ = nullptr;
    std::string clientName_;
    std::string portName_;
    int client_ = -1;
    int port_ = -1;
    Message pending_;  // a SysEx message that arrived in parts
    std::vector<Arrival> arrivals_;
};

// The input side of a raw MIDI device (a card's hw:C,D): the byte stream a device on a cable
// or USB receives.
class RawMidiInput {
  public:
    RawMidiInput(int card, int device);
    ~RawMidiInput();
    RawMidiInput(const RawMidiInput&) = delete;
    RawMidiInput& operator=(const RawMidiInput&) = delete;

    bool isOpen() const { return in_ != nullptr; }
    // Reads until `count` bytes arrived (or `arrivalLimit` passed), then for `quietPeriod`.
    Message read(std::size_t count);

  private:
    _snd_rawmidi* in_ = nullptr;
};

// One port of the sequencer as `aconnect -l` lists it.
struct SequencerPort {
    int client;
    std::string clientName;
    int card;  // -1 for a client without a card
    int port;
    std::string portName;
    unsigned int capabilities;
    unsigned int type;
};

std::vector<SequencerPort> sequencerPorts();
// The name of the client at `client`, or "" when there is none.
std::string sequencerClientName(int client);

}  // namespace velqora::test
