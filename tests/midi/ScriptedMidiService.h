#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/MidiService.h"

namespace velqora::test {

// A MIDI service whose destination list and send result the test writes, and which records
// every call made to it. The state is shared so the test keeps a handle after handing the
// service to a MIDIManager.
struct MidiScript {
    struct Destination {
        std::uint32_t ref;
        std::optional<std::string> name;
    };
    std::vector<Destination> destinations;
    std::int32_t sendResult = 0;
    std::int32_t countFailure = 0;  // the service did not answer the count

    std::vector<std::uint32_t> connected;  // every `connect`, in order

    std::vector<std::string> calls;
    struct Sent {
        std::uint32_t ref;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Sent> sent;

    // What a controller plays into the input port reaches the program through `play`, as the
    // service's thread would hand it over (here on the test's thread), while listening.
    MidiNoteHandler input;
    bool listening = false;
    void play(MidiNoteEvent event) const {
        if (input && listening) {
            input(event);
        }
    }
    std::chrono::microseconds period{0};
};

class ScriptedMidiService : public MidiService {
  public:
    explicit ScriptedMidiService(std::shared_ptr<MidiScript> script) : script_(std::move(script)) {}

    void createClient(const std::string& name) override { script_->calls.push_back("client " + name); }
    void createOutputPort(const std::string& name) override { script_->calls.push_back("port " + name); }
    std::uint32_t clientRef() const override { return 11; }
    std::uint32_t portRef() const override { return 12; }

    int destinationCount() override {
        script_->calls.emplace_back("count");
        return script_->countFailure != 0 ? 0 : static_cast<int>(script_->destinations.size());
    }
    std::int32_t countFailure() const override { return script_->countFailure; }
    std::int32_t connect(std::uint32_t ref) override {
        script_->connected.push_back(ref);
        return 0;
    }
    std::uint32_t destination(int index) override {
        return script_->destinations.at(static_cast<std::size_t>(index)).ref;
    }
    std::optional<std::string> displayName(std::uint32_t ref) override {
        for (const auto& destination : script_->destinations) {
            if (destination.ref == ref) {
                return destination.name;
            }
        }
        return std::nullopt;
    }
    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override {
        script_->sent.push_back({ref, {bytes.begin(), bytes.end()}});
        return script_->sendResult;
    }

    void createInputPort(const std::string& /*name*/, MidiNoteHandler onNote) override {
        script_->input = std::move(onNote);
    }
    void setInputListening(bool listening) override { script_->listening = listening; }
    std::chrono::microseconds period() const override { return script_->period; }

  private:
    std::shared_ptr<MidiScript> script_;
};

}  // namespace velqora::test
