#pragma once

#include <rtmidi/RtMidi.h>

#include <cstdint>
#include <memory>
#include <string>

#include "midi/DestinationRefs.h"
#include "midi/MidiService.h"

namespace velqora {

// The system MIDI service where RtMidi is what reaches it (CoreMIDI on macOS, WinMM on
// Windows). The output port is opened towards a destination on the first send to it and stays
// open until a send goes elsewhere.
class RtMidiService final : public MidiService {
  public:
    RtMidiService();
    RtMidiService(const RtMidiService&) = delete;
    RtMidiService& operator=(const RtMidiService&) = delete;

    void createClient(const std::string& clientName) override;
    void createOutputPort(const std::string& portName) override;
    std::uint32_t clientRef() const override { return clientCreated_ ? 1 : 0; }
    std::uint32_t portRef() const override { return portCreated_ ? 1 : 0; }

    int destinationCount() override;
    std::uint32_t destination(int index) override { return refs_.at(index); }
    std::optional<std::string> displayName(std::uint32_t ref) override { return refs_.displayName(ref); }
    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;

  private:
    bool connectService();
    int indexOf(const std::string& name);
    void closeOutput();
    bool takeError();
    static void onRtMidiError(RtMidiError::Type type, const std::string& text, void* self);

    std::string clientName_ = "VELQORA";
    std::string portName_ = "MIDI OUT";
    bool clientCreated_ = false;
    bool portCreated_ = false;

    std::unique_ptr<RtMidiOut> out_;
    bool rtMidiFailed_ = false;  // set by RtMidi's error callback (errors and warnings alike)
    std::uint32_t connectedRef_ = 0;
    int connectedIndex_ = 0;  // where connectedRef_ was found last, tried first
    DestinationRefs refs_;
};

}  // namespace velqora
