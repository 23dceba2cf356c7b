#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "midi/DestinationRefs.h"
#include "midi/MessageQueue.h"
#include "midi/MidiService.h"

// libjack's handles; only JackMidiService.cpp needs their definitions.
struct _jack_client;  // NOLINT(bugprone-reserved-identifier): libjack's own name
struct _jack_port;    // NOLINT(bugprone-reserved-identifier)

namespace velqora {

// MIDI through a JACK server, on libjack: one client with one MIDI output port, both made
// when they are asked for, so patchbays see "VELQORA:MIDI OUT" from the start. The client
// joins the process cycles when a destination is chosen; the port is connected to that
// destination and to nothing else. Messages go to the process callback through a lock-free
// queue and leave in the next cycle that carries the connection.
//
// A client in the process cycles is woken by every one of them (every 5.33 ms at 256 frames
// and 48 kHz), which costs CPU even when the callback has nothing to do. So once `linger` has
// passed since the last send, connect or keepReady and everything queued has left, it leaves the
// cycles (on the service thread, through idleDeadline); that drops its connection. The next
// send or connect joins them again and connects the port to the chosen destination only.
//
// Opening the client, registering and connecting the port, joining and leaving the cycles and
// closing wait on the server; listing ports and sending read JACK's shared memory and never
// wait. Called from one thread at a time: the service thread, or a send or keepReady on the
// owner's thread while the service thread leaves the service alone (BoundedMidiService sees to
// that).
class JackMidiService final : public MidiService {
  public:
    static constexpr std::chrono::milliseconds defaultLinger{1000};

    // A musician playing sends more often than once a second and keeps the client in the
    // cycles; a shorter `linger` is for tests.
    explicit JackMidiService(std::chrono::milliseconds linger = defaultLinger);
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

    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    std::int32_t connect(std::uint32_t ref) override;
    bool keepReady(std::uint32_t ref) override;
    std::optional<std::int32_t> sendWithoutWaiting(std::uint32_t ref,
                                                   std::span<const std::uint8_t> bytes) override;

    std::optional<std::chrono::steady_clock::time_point> idleDeadline() const override;
    void idleDeadlineReached() override;

  private:
    using Clock = std::chrono::steady_clock;

    bool open();
    void registerPort();
    void close();
    void closeIfServerStopped();
    bool serverStopped() const { return stopped_.load(std::memory_order_acquire); }
    void waitUntilQueueLeft();
    bool queueLeft() const;
    bool joinCycles();
    static int process(std::uint32_t frames, void* self);

    std::string clientName_ = "VELQORA";
    std::string portName_ = "MIDI OUT";
    bool clientWanted_ = false;
    bool portWanted_ = false;

    _jack_client* client_ = nullptr;
    std::atomic<_jack_port*> port_{nullptr};
    bool active_ = false;  // taking part in the server's process cycles
    std::chrono::milliseconds linger_;
    Clock::time_point leaveCyclesAt_;   // the last send or connect, plus the linger
    std::atomic<bool> stopped_{false};  // set on libjack's thread when the server went away
    bool serverLost_ = false;           // the server went away and none was reached since

    DestinationRefs refs_;
    MessageQueue queue_;
    std::atomic<std::uint64_t> queued_{0};  // messages pushed (by the sending side)
    std::atomic<std::uint64_t> left_{0};    // messages the process callback took out
    // Written by the process callback (and before it runs): the port's buffer still holds the
    // events of the last cycle and must be emptied once more.
    std::atomic<bool> bufferHoldsEvents_{true};
    // Process callback only: cycles in a row that kept the queue for want of a connection.
    int heldCycles_ = 0;
};

}  // namespace velqora
