#pragma once

#include <memory>

#include "midi/MidiService.h"

namespace velqora::test {

// A MIDI service with no destinations at all, for tests that need an editor but must not
// join the test JACK server (where JACK tests run their receivers in parallel).
class OfflineMidiService final : public MidiService {
  public:
    void createClient(const std::string&) override { client_ = 1; }
    void createOutputPort(const std::string&) override { port_ = 1; }
    std::uint32_t clientRef() const override { return client_; }
    std::uint32_t portRef() const override { return port_; }
    int destinationCount() override { return 0; }
    std::uint32_t destination(int) override { return 0; }
    std::optional<std::string> displayName(std::uint32_t) override { return std::nullopt; }
    std::int32_t send(std::uint32_t, std::span<const std::uint8_t>) override { return midi_error::noService; }

  private:
    std::uint32_t client_ = 0;
    std::uint32_t port_ = 0;
};

inline std::unique_ptr<MidiService> makeOfflineMidiService() {
    return std::make_unique<OfflineMidiService>();
}

}  // namespace velqora::test
