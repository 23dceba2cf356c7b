#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>

#include "midi/DestinationRefs.h"
#include "midi/MessageQueue.h"
#include "midi/MidiService.h"
#include "midi/SharedJackClient.h"

namespace velqora {

// MIDI through a JACK server, on libjack: one client with one MIDI output port, both made
// when they are asked for, so patchbays see "VELQORA:MIDI OUT" from the start. The client is
// the program's one (SharedJackClient), which the built-in sound's ports may share. From the choice
// of a destination on, the client takes part in the server's process cycles, as every JACK
// client does, and its port is connected to that destination.
//
// The patchbay is the user's: connections that others make to our port stay and get what we
// send. Choosing another destination removes only the connection that we made. Messages go to
// the process callback through a lock-free queue and are written in the first cycle in which
// the port is connected to the chosen destination; one that waited a few cycles in vain is
// dropped, and `delivery` says so. A message written counts as delivered only once the next
// cycle still finds the destination connected, with no word from the server that its port or
// client went away: a client killed stays in the graph for a while after it stopped reading.
//
// Opening the client, registering and connecting the port, joining the cycles and closing
// wait on the server; listing ports and handing a message over read JACK's shared memory and
// never wait. Called from one thread at a time (BoundedMidiService's service thread), except
// `handedOver`, `delivery` and `period`, which any thread may call.
class JackMidiService final : public MidiService {
  public:
    JackMidiService();
    ~JackMidiService() override;
    JackMidiService(const JackMidiService&) = delete;
    JackMidiService& operator=(const JackMidiService&) = delete;

    void createClient(const std::string& clientName) override;
    void createOutputPort(const std::string& portName) override;
    std::uint32_t clientRef() const override { return client_ ? 1 : 0; }
    std::uint32_t portRef() const override { return port_.load() ? 1 : 0; }

    int destinationCount() override;
    std::uint32_t destination(int index) override { return refs_.at(index); }
    std::optional<std::string> displayName(std::uint32_t ref) override { return refs_.displayName(ref); }
    // The port under that name, asked of the server's graph directly (no list of every port).
    std::uint32_t destinationNamed(const std::string& name) override;

    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    // Written into the cycle at the frame where the message before it has left a 5-pin cable.
    std::int32_t sendSpaced(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    std::int32_t connect(std::uint32_t ref) override;

    std::uint64_t handedOver() const override { return queued_.load(std::memory_order_acquire); }
    std::int32_t delivery(std::uint64_t from, std::uint64_t to, std::chrono::milliseconds wait) override;
    std::chrono::microseconds period() const override {
        return std::chrono::microseconds(periodMicroseconds_.load(std::memory_order_relaxed));
    }

    // "MIDI IN": registered with the output port; the client joins the process cycles while
    // listening (a JACK port takes connections only then) and leaves them when listening ends,
    // unless a destination keeps it there. The process callback copies notes into a ring that
    // a thread of this object's own hands to `onNote`.
    void createInputPort(const std::string& portName, MidiNoteHandler onNote) override;
    void setInputListening(bool listening) override;

  private:
    bool open();
    void registerPort();
    void close();
    void closeIfServerStopped();
    bool serverStopped() const { return stopped_.load(std::memory_order_acquire); }
    void waitUntilQueueLeft();
    bool queueLeft() const;
    bool joinCycles();
    // Removes the connection that we made, if it still stands.
    void dropOurConnection();
    void updatePeriod();
    std::int32_t queueSend(std::uint32_t ref, std::span<const std::uint8_t> bytes, bool spaced);
    static void process(std::uint32_t frames, void* self);
    // SharedJackClient's view of this service.
    JackClientPart part();
    void letGo();
    void setListening(bool listening);
    void takeInput(std::uint32_t frames);
    void deliverNotes();
    void stopNoteThread();
    static void connectionChanged(_jack_client* client, std::uint32_t a, std::uint32_t b, int connected,
                                  void* self);
    static void portRegistered(_jack_client* client, std::uint32_t id, int registered, void* self);
    static void clientRegistered(const char* name, int registered, void* self);
    // The destination chosen now is `port` (or none): what the server says of the last one
    // no longer matters.
    void chooseTarget(_jack_port* port, const std::string& name);

    std::string clientName_ = "VELQORA";
    std::string portName_ = "MIDI OUT";
    bool clientWanted_ = false;
    bool portWanted_ = false;

    // Held by every call that uses the client, so that another part of the program can ask this
    // one to let go of a dead server's client (letGo) without racing a call under way.
    std::recursive_mutex clientMutex_;
    _jack_client* client_ = nullptr;
    std::uint64_t generation_ = 0;  // the shared client's, while joined
    std::atomic<_jack_port*> port_{nullptr};
    bool active_ = false;               // taking part in the server's process cycles
    std::atomic<bool> stopped_{false};  // set on libjack's thread when the server went away
    bool serverLost_ = false;           // the server went away and none was reached since
    std::atomic<std::int64_t> periodMicroseconds_{0};
    // The process callback's own: the frame at which the last message written has left a
    // 31,250-baud cable, and the frames a byte takes there (at the server's rate).
    std::uint32_t wireFreeAt_ = 0;
    std::atomic<double> framesPerWireByte_{0};

    // The destination sends go to, once the connection to it was asked for: its reference for
    // the sending side, its port for the process callback.
    std::uint32_t targetRef_ = 0;
    std::atomic<_jack_port*> target_{nullptr};
    // Our port is connected to the target, as far as JACK told: set when a connection was made
    // or found, cleared on libjack's thread when it goes.
    std::atomic<bool> targetConnected_{false};
    // The connection that we made (not one a patchbay made), while it stands: its port and name.
    // libjack's thread clears the port when the connection goes.
    std::atomic<_jack_port*> ours_{nullptr};
    std::string oursName_;

    DestinationRefs refs_;
    MessageQueue queue_;
    std::atomic<std::uint64_t> queued_{0};   // messages pushed (by the sending side)
    std::atomic<std::uint64_t> left_{0};     // messages the process callback took out
    std::atomic<std::uint64_t> dropped_{0};  // the number of the last message dropped, or 0
    // Messages up to this number have an outcome: delivered, dropped or not confirmed.
    std::atomic<std::uint64_t> settled_{0};
    std::atomic<std::uint64_t> unconfirmed_{0};  // the number of the last one not confirmed, or 0
    // Set on libjack's thread when the server says the target's port or client went away.
    std::atomic<bool> targetGone_{false};
    std::mutex targetClientMutex_;  // the target's client name, for libjack's thread
    std::string targetClient_;
    // Messages up to this number were reported as not sent in time and are never written.
    std::atomic<std::uint64_t> expired_{0};
    // Bumped whenever a connection of our port changes (libjack's thread, and after a connect).
    std::atomic<std::uint32_t> graphChanges_{0};
    // Process callback only: cycles in a row that kept the queue for want of the connection;
    // cycles in a row that found the port connected to the target since the last change; the
    // change and the target those were counted for.
    int heldCycles_ = 0;
    int connectedCycles_ = 0;
    std::uint32_t seenGraphChanges_ = 0;
    _jack_port* seenTarget_ = nullptr;
    // Process callback only: the messages written in the last cycle, up to this number, to this
    // port, which the next cycle confirms or not.
    std::uint64_t awaiting_ = 0;
    _jack_port* awaitingTarget_ = nullptr;

    // The input port and the notes on their way from the process callback to `onNote_`:
    // a single-producer, single-consumer ring; a note that finds it full is dropped.
    std::string inputName_ = "MIDI IN";
    bool inputWanted_ = false;
    bool listeningWanted_ = false;
    std::atomic<_jack_port*> inputPort_{nullptr};
    std::atomic<bool> listening_{false};
    MidiNoteHandler onNote_;
    static constexpr std::size_t ringSize = 256;
    std::array<MidiNoteEvent, ringSize> ring_{};
    std::atomic<std::size_t> ringWritten_{0};
    // A connection to the input port went away (a controller closed or was unplugged).
    std::atomic<bool> inputLost_{false};
    std::atomic<std::size_t> ringRead_{0};
    std::counting_semaphore<> notesWaiting_{0};
    std::atomic<bool> quitNotes_{false};
    std::thread noteThread_;
};

}  // namespace velqora
