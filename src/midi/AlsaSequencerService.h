#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "midi/DestinationRefs.h"
#include "midi/MidiService.h"

// alsa-lib's sequencer handle; only AlsaSequencerService.cpp needs its definition.
struct _snd_seq;  // NOLINT(bugprone-reserved-identifier): alsa-lib's own name

namespace velqora {

// MIDI through the ALSA sequencer, on alsa-lib: one client with an output port and an input
// port, made when they are asked for, so `aconnect -l` and patchbays see "VELQORA" / "MIDI OUT"
// and "MIDI IN" from the start. Our output port is connected (subscribed) to the chosen
// destination, which is what makes a device open its MIDI output, and every message goes to
// our port's subscribers: the chosen destination and whatever a patchbay (aconnect, a session
// manager) connected to ours, which stays theirs. Choosing another destination removes only
// the subscription that we made.
//
// Destinations are named as "<client>:<port> <client number>:<port number>". A reference
// stands for that name: before each send the address is checked to still carry it, so a port
// that went away fails the send, and one that came back under its name is connected and
// reached again. The sequencer lives in the kernel: nothing here waits on another process.
//
// "MIDI IN" is a second port of the same client, for a controller to play on. The sequencer
// takes subscriptions to it at any time, from its first moment on, and they stay until their
// maker removes them. A thread of this object's own sleeps in poll() on the sequencer's
// descriptor and a wake-up descriptor, so nothing runs while nothing arrives; it reads the
// events, drops them while nobody listens, and hands notes, controllers, program changes, pitch
// bends and the end of a controller's subscription to `onNote`.
// alsa-lib's handle is not made for two threads at once: every use of it takes `mutex_`,
// which the reading thread holds only to take out what has arrived, never while `onNote` runs.
class AlsaSequencerService final : public MidiService {
  public:
    AlsaSequencerService();
    ~AlsaSequencerService() override;
    AlsaSequencerService(const AlsaSequencerService&) = delete;
    AlsaSequencerService& operator=(const AlsaSequencerService&) = delete;

    // Whether the sequencer can be opened on this machine (/dev/snd/seq is there and usable).
    static bool available();

    void createClient(const std::string& clientName) override;
    void createOutputPort(const std::string& portName) override;
    std::uint32_t clientRef() const override { return seq_ ? static_cast<std::uint32_t>(clientId_) : 0; }
    std::uint32_t portRef() const override { return port_ >= 0 ? static_cast<std::uint32_t>(port_) + 1 : 0; }

    int destinationCount() override;
    std::uint32_t destination(int index) override { return refs_.at(index); }
    std::optional<std::string> displayName(std::uint32_t ref) override { return refs_.displayName(ref); }

    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    std::int32_t connect(std::uint32_t ref) override;

    void createInputPort(const std::string& portName, MidiNoteHandler onNote) override;
    void setInputListening(bool listening) override;

  private:
    struct Address {
        int client;
        int port;
    };

    bool open();
    // Makes the ports that were asked for and are not there yet; the output port first.
    void createPorts();
    void startReading();
    void readInput();
    // Takes out every event that has arrived; the notes among them go to `notes` while
    // listening, everything else is dropped.
    void takeEvents(std::vector<MidiNoteEvent>& notes);
    // The destination's name at `address` now, or "" when no destination is there.
    std::string nameAt(Address address) const;
    // Where the destination named as `ref` is now; false when it is nowhere.
    bool locate(std::uint32_t ref, Address& address);
    // Our port connected to `address`; the subscription we made to another one is removed.
    bool connectTo(Address address);
    // Locates the destination named as `ref` and connects our port to it: 0, or why not.
    std::int32_t connectAt(std::uint32_t ref, Address& address);

    std::string clientName_ = "VELQORA";
    std::string portName_ = "MIDI OUT";
    bool clientWanted_ = false;
    bool portWanted_ = false;

    _snd_seq* seq_ = nullptr;
    int clientId_ = -1;
    int port_ = -1;

    DestinationRefs refs_;
    std::map<std::uint32_t, Address> addresses_;  // where each reference was last found
    std::optional<Address> connected_;            // the destination our port was connected to
    bool madeByUs_ = false;                       // ... by a subscription that we made

    std::string inputName_ = "MIDI IN";
    bool inputWanted_ = false;
    int inputPort_ = -1;
    MidiNoteHandler onNote_;  // set before the reading thread starts, never after
    bool listening_ = false;
    std::mutex mutex_;  // alsa-lib's handle and everything above, between the two threads
    int wake_ = -1;     // an eventfd that ends the reading thread
    std::thread reader_;
};

}  // namespace velqora
