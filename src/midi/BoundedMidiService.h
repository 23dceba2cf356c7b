#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/MidiService.h"

namespace velqora {

// Keeps a MIDI server that stopped answering from holding the caller (the UI thread): every
// call that may wait on the server runs on a thread of this object's own, and the caller waits
// for it at most `bound`. A call that does not finish in time fails with midi_error::timedOut
// (a count then lists nothing and `countFailure` says so); until the stuck call has returned,
// every further call fails the same way at once. Once the server answers again, the next call
// works as before.
//
// A send is handed to the service thread and waited for like the other calls; `connect` is
// handed over and not waited for, so choosing a destination never waits. The bound grows with
// the server's period (eight of them, where that is longer than `bound`): joining the cycles
// and connecting take a few periods.
class BoundedMidiService final : public MidiService {
  public:
    explicit BoundedMidiService(std::unique_ptr<MidiService> service,
                                std::chrono::milliseconds bound = std::chrono::milliseconds(200));
    // Closes the service on its thread; waits for that at most `bound`, then leaves it to finish.
    ~BoundedMidiService() override;
    BoundedMidiService(const BoundedMidiService&) = delete;
    BoundedMidiService& operator=(const BoundedMidiService&) = delete;

    void createClient(const std::string& clientName) override;
    void createOutputPort(const std::string& portName) override;
    std::uint32_t clientRef() const override;
    std::uint32_t portRef() const override;

    int destinationCount() override;
    std::uint32_t destination(int index) override;
    std::optional<std::string> displayName(std::uint32_t ref) override;
    std::uint32_t destinationNamed(const std::string& name) override;
    std::int32_t countFailure() const override { return countFailure_; }

    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    std::int32_t sendSpaced(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;
    std::int32_t connect(std::uint32_t ref) override;

    // Read without the service thread: they wait on nothing but the service's own counters.
    std::uint64_t handedOver() const override;
    std::int32_t delivery(std::uint64_t from, std::uint64_t to, std::chrono::milliseconds wait) override;
    std::chrono::milliseconds bound() const override;
    std::chrono::microseconds period() const override;

    // Handed to the service thread, not waited for.
    void createInputPort(const std::string& portName, MidiNoteHandler onNote) override;
    void setInputListening(bool listening) override;
    void createClientLater(const std::string& clientName, const std::string& portName) override;
    void listDestinationsLater(DestinationsListed listed) override;

    // True while a call that timed out has not returned yet.
    bool stuck() const;

  private:
    struct Worker;
    struct Job;

    std::int32_t handOverSend(std::uint32_t ref, std::span<const std::uint8_t> bytes, bool spaced);

    enum class WhenStuck { Fail, Queue };
    // Runs `work` on the service thread and waits for it at most the bound; false when it did
    // not finish in time. While an earlier call is stuck it fails at once, or with
    // WhenStuck::Queue is queued behind it without waiting.
    bool runBounded(std::function<void(Job&)> work, WhenStuck whenStuck = WhenStuck::Fail);
    // Queues `work` for the service thread and returns at once.
    void handOver(std::function<void(Job&)> work);

    std::shared_ptr<Worker> worker_;
    MidiService* service_;  // the worker's, for the calls above; it lives as long as this
    std::chrono::milliseconds bound_;
    std::int32_t countFailure_ = 0;

    std::vector<ListedDestination> listed_;  // the last count, as the service answered it
};

}  // namespace velqora
