// Which MIDI service stands behind the program: on Linux the ALSA sequencer or a JACK server,
// both spoken to directly; elsewhere the system's own service through RtMidi, and JACK where
// it is found. Whichever it is runs behind BoundedMidiService, so no call holds the caller.
#include <memory>

#include "midi/BoundedMidiService.h"
#include "midi/MidiService.h"

#if VELQORA_MIDI_ALSA
#include "midi/AlsaSequencerService.h"
#else
#include "midi/RtMidiService.h"
#endif
#if VELQORA_MIDI_JACK
#include "midi/JackMidiService.h"
#endif

namespace velqora {

namespace {

// A build without JACK asked for JACK: no server is ever reachable.
class NoMidiService final : public MidiService {
  public:
    void createClient(const std::string&) override {}
    void createOutputPort(const std::string&) override {}
    std::uint32_t clientRef() const override { return 0; }
    std::uint32_t portRef() const override { return 0; }
    int destinationCount() override { return 0; }
    std::uint32_t destination(int) override { return 0; }
    std::optional<std::string> displayName(std::uint32_t) override { return std::nullopt; }
    std::int32_t send(std::uint32_t, std::span<const std::uint8_t>) override {
        return midi_error::unknownDestination;
    }
};

std::unique_ptr<MidiService> makeJackService() {
#if VELQORA_MIDI_JACK
    return std::make_unique<JackMidiService>();
#else
    return std::make_unique<NoMidiService>();
#endif
}

std::unique_ptr<MidiService> makeSequencerService() {
#if VELQORA_MIDI_ALSA
    return std::make_unique<AlsaSequencerService>();
#else
    return std::make_unique<RtMidiService>();
#endif
}

bool sequencerAvailable() {
#if VELQORA_MIDI_ALSA
    return AlsaSequencerService::available();
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<MidiService> makeSystemMidiService(MidiBackend backend, std::chrono::milliseconds bound) {
    std::unique_ptr<MidiService> service;
    switch (backend) {
        case MidiBackend::AlsaSequencer:
            service = makeSequencerService();
            break;
        case MidiBackend::Jack:
            service = makeJackService();
            break;
        case MidiBackend::Automatic:
            service = sequencerAvailable() ? makeSequencerService() : makeJackService();
            break;
    }
    return std::make_unique<BoundedMidiService>(std::move(service), bound);
}

}  // namespace velqora
