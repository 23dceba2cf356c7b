#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velqora {

// The program's view of the system MIDI service: one client with one output port,
// a list of destinations, and sending a raw byte string to one of them.
//
// References are never 0 and stay bound to the destination they were handed out for:
// if that destination disappears, or another one takes its place in the list, a send
// to the old reference fails with a non-zero code instead of reaching a different device.
// A channel message that came in on the input port: note-on and note-off (0x8n, 0x9n), control
// change (0xBn), program change (0xCn, `velocity` 0) and pitch bend (0xEn, `key` the low seven
// bits, `velocity` the high seven). A note-on at velocity 0 comes as the note-off it stands for
// (0x8n, velocity 0). Status `midiInputGone` (no MIDI status byte) says that a controller
// connected to the input port went away: the notes it held will never be released by it.
struct MidiNoteEvent {
    std::uint8_t status;
    std::uint8_t key;
    std::uint8_t velocity;
};
inline constexpr std::uint8_t midiInputGone = 0x00;
// True for the channel messages the input port passes on (the kinds above).
constexpr bool isPassedOnInput(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xB0 || kind == 0xC0 || kind == 0xE0;
}
using MidiNoteHandler = std::function<void(MidiNoteEvent)>;

// One destination of a listing: its reference and its display name (nullopt without one).
struct ListedDestination {
    std::uint32_t ref = 0;
    std::optional<std::string> name;
};
using DestinationsListed = std::function<void(std::vector<ListedDestination>)>;

class MidiService {
  public:
    virtual ~MidiService() = default;

    // Create the client and its output port. Failures are not reported here; sends fail later.
    virtual void createClient(const std::string& clientName) = 0;
    virtual void createOutputPort(const std::string& portName) = 0;
    virtual std::uint32_t clientRef() const = 0;
    virtual std::uint32_t portRef() const = 0;

    // Re-read the system's destinations; called by every count. A service that was not
    // reachable at start (no ALSA, no JACK server yet) is tried again here.
    virtual int destinationCount() = 0;
    // Reference of the destination at `index` of the last count, or 0 when there is none.
    virtual std::uint32_t destination(int index) = 0;
    // Display name, or nullopt when the destination has none.
    virtual std::optional<std::string> displayName(std::uint32_t ref) = 0;
    // The reference of the destination whose display name is `name`, or 0 when there is none.
    // A service that can look one name up asks for that one alone; listing every destination
    // costs more where the system has many. It leaves the last count as it was, except in
    // this fallback; when the service does not answer in time, `countFailure` says so.
    virtual std::uint32_t destinationNamed(const std::string& name) {
        const int count = destinationCount();
        for (int i = 0; i < count; ++i) {
            if (const std::uint32_t ref = destination(i); ref != 0 && displayName(ref) == name) {
                return ref;
            }
        }
        return 0;
    }

    // Send one complete message now. 0 on success, otherwise one of the negative codes below.
    virtual std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) = 0;

    // As `send`, for a message among many that a 5-pin MIDI interface must not get faster than
    // its cable carries them (31,250 baud: 320 µs a byte): it leaves no sooner than the message
    // before it has had its time on the wire. A service that cannot time what it writes sends it
    // at once, and its caller keeps to that pace.
    virtual std::int32_t sendSpaced(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
        return send(ref, bytes);
    }

    // Makes the output port ready for sends to `ref` (connected to it), so that the first send
    // is as quick as the later ones. 0 when ready, otherwise a failure code; a send reports its
    // own outcome either way. A service that does this off the caller's thread returns at once.
    virtual std::int32_t connect(std::uint32_t ref) {
        (void)ref;
        return 0;
    }
    // Non-zero when the last count could not be answered (the service did not answer in
    // time): the count was then 0 and says nothing about the system's destinations.
    virtual std::int32_t countFailure() const { return 0; }

    // A send that returned 0 may have only handed its message over: a JACK client writes it in
    // the server's next process cycle, and only while its port is connected to the destination.
    // `handedOver` counts the messages handed over so far; `delivery` tells what became of the
    // ones numbered after `from` up to `to`: 0 once every one of them was written while the
    // port was connected to its destination and that destination was still there a cycle
    // later, midi_error::notConfirmed when it was not, midi_error::connectFailed when one was
    // dropped for want of that connection, midi_error::timedOut while one still waits. It waits up to
    // `wait` for them to leave, on the caller's thread, and may be called from any thread.
    virtual std::uint64_t handedOver() const { return 0; }
    virtual std::int32_t delivery(std::uint64_t from, std::uint64_t to, std::chrono::milliseconds wait) {
        (void)from;
        (void)to;
        (void)wait;
        return 0;
    }
    // How long a call that waits on the MIDI server, or a message that was handed over, may
    // take before it counts as unanswered: longer where the server's cycles are long.
    virtual std::chrono::milliseconds bound() const { return std::chrono::milliseconds(200); }
    // The server's period when it has process cycles (JACK), else zero.
    virtual std::chrono::microseconds period() const { return std::chrono::microseconds(0); }

    // An input port beside the output port, in the same client, for a controller to play on.
    // While listening, every message of those kinds that arrives goes to `onNote` on a thread of
    // the service's own (never the caller's). Neither call waits; a service without input
    // ignores them.
    // By value: a service that listens keeps the handler (a sink for the overrides).
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void createInputPort(const std::string& portName, MidiNoteHandler onNote) {
        (void)portName;
        (void)onNote;
    }
    virtual void setInputListening(bool listening) { (void)listening; }

    // As createClient and createOutputPort, and a count, for a caller that must not wait for
    // them (a window that shows before its MIDI is ready). A service that can, does them on a
    // thread of its own, in the order they were asked for among its other calls, and tells
    // `listed` the destinations on that thread; one that cannot does them here, at once.
    virtual void createClientLater(const std::string& clientName, const std::string& portName) {
        createClient(clientName);
        createOutputPort(portName);
    }
    // Taken by value: the services that list later keep it for their thread.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void listDestinationsLater(DestinationsListed listed) {
        std::vector<ListedDestination> destinations;
        const int count = destinationCount();
        for (int i = 0; i < count; ++i) {
            const std::uint32_t ref = destination(i);
            destinations.push_back({ref, ref != 0 ? displayName(ref) : std::nullopt});
        }
        listed(std::move(destinations));
    }
};

// Failure codes of `send`, shown to the user in "MIDI send failed (code)".
namespace midi_error {
inline constexpr std::int32_t noService = -1;           // no MIDI service reachable
inline constexpr std::int32_t unknownDestination = -2;  // the reference was never handed out
inline constexpr std::int32_t destinationGone = -3;     // the destination is no longer there
inline constexpr std::int32_t connectFailed = -4;       // the port could not be connected to it
inline constexpr std::int32_t sendFailed = -5;          // the service refused the message
inline constexpr std::int32_t serviceStopped = -6;      // the MIDI server went away
inline constexpr std::int32_t timedOut = -7;            // the MIDI server did not answer in time
// Written, but the destination was no longer there a cycle later: it may never have read it.
inline constexpr std::int32_t notConfirmed = -8;
}  // namespace midi_error

enum class MidiBackend {
    Automatic,      // the ALSA sequencer when it opens, otherwise a running JACK server
    AlsaSequencer,  // only ALSA
    Jack,           // only JACK (the tests use this: they run their own JACK server)
};

// With no reachable service the list is empty and every count tries again. Every call that
// may wait on the MIDI server runs on a thread of the service's own and is waited for at most
// `bound()` (200 ms, or eight of the server's periods where those are longer); a call the
// server leaves unanswered fails with midi_error::timedOut, and so does every call after it
// until the server answers again. Where no window waits on the answer, a caller may give a
// longer `bound`.
std::unique_ptr<MidiService> makeSystemMidiService(
    MidiBackend backend = MidiBackend::Automatic,
    std::chrono::milliseconds bound = std::chrono::milliseconds(200));

}  // namespace velqora
