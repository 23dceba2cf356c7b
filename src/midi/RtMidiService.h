#pragma once

#include <rtmidi/RtMidi.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "midi/JackWatch.h"
#include "midi/MidiService.h"

namespace velqora {

// The system MIDI service on RtMidi: the ALSA sequencer or a JACK server.
//
// A destination reference stands for (backend, port name) and is handed out the first time
// that name is seen, so the same name always gets the same reference and a reference never
// points at whatever port later takes its place in the list. The output port is connected to
// a destination on the first send to it and stays connected until a send goes elsewhere.
class RtMidiService final : public MidiService {
  public:
    explicit RtMidiService(MidiBackend backend);
    ~RtMidiService() override;
    RtMidiService(const RtMidiService&) = delete;
    RtMidiService& operator=(const RtMidiService&) = delete;

    void createClient(const std::string& clientName) override;
    void createOutputPort(const std::string& portName) override;
    std::uint32_t clientRef() const override { return clientCreated_ ? 1 : 0; }
    std::uint32_t portRef() const override { return portCreated_ ? 1 : 0; }

    int destinationCount() override;
    std::uint32_t destination(int index) override;
    std::optional<std::string> displayName(std::uint32_t ref) override;
    std::int32_t send(std::uint32_t ref, std::span<const std::uint8_t> bytes) override;

    // True while the clients of a JACK server that went away are still being closed (RtMidi
    // takes up to a second). Until then no JACK client of this process, ours or another, can
    // reach a restarted server, and the destination list stays empty.
    bool closingStoppedClients() const { return !stoppedClientsClosed_.load(); }

  private:
    enum class Api { None, Alsa, Jack };
    struct Destination {
        Api api;
        std::string name;
    };

    bool connectService();
    bool connectAlsa();
    bool connectJack();
    void dropService();
    void retireStoppedJack();
    bool previousClientsClosed();
    std::uint32_t refFor(const std::string& name);
    int indexOf(const std::string& name);
    std::int32_t prepareAlsa(std::uint32_t ref, const Destination& destination);
    std::int32_t prepareJack(std::uint32_t ref, const Destination& destination);
    void closeOutput();
    bool takeError();
    static void onRtMidiError(RtMidiError::Type type, const std::string& text, void* self);

    MidiBackend backend_;
    std::string clientName_ = "VELQORA";
    std::string portName_ = "MIDI OUT";
    bool clientCreated_ = false;
    bool portCreated_ = false;

    Api api_ = Api::None;
    std::unique_ptr<JackWatch> watch_;  // only with JACK
    std::unique_ptr<RtMidiOut> out_;
    bool rtMidiFailed_ = false;  // set by RtMidi's error callback (errors and warnings alike)
    std::uint32_t connectedRef_ = 0;
    int connectedIndex_ = 0;   // where connectedRef_ was found last, tried first
    std::string ownJackPort_;  // full JACK name of our output port once it exists

    std::vector<Destination> destinations_;  // reference r is destinations_[r - 1]
    std::map<std::pair<Api, std::string>, std::uint32_t> refs_;
    std::vector<std::uint32_t> listed_;  // the last count, in the service's order

    // Clients of a JACK server that died are closed on this thread, off the caller's: RtMidi
    // waits up to a second for a process cycle that will never come before it lets go. No new
    // JACK client may be opened before they are closed: after a failed open libjack crashes
    // closing them.
    std::thread closingStoppedClients_;
    std::atomic<bool> stoppedClientsClosed_{true};
    bool serverLost_ = false;  // the JACK server went away and no service was reached since
};

}  // namespace velqora
