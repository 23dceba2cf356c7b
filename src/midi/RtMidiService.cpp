#include "midi/RtMidiService.h"

#include <algorithm>
#include <thread>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

// The system's own MIDI service: the ALSA sequencer on Linux, CoreMIDI on macOS, WinMM on
// Windows. JACK is the other service on Linux (and wherever a JACK build of RtMidi runs).
constexpr RtMidi::Api systemApi =
#if defined(__APPLE__)
    RtMidi::MACOSX_CORE;
#elif defined(_WIN32)
    RtMidi::WINDOWS_MM;
#else
    RtMidi::LINUX_ALSA;
#endif

}  // namespace

RtMidiService::RtMidiService(MidiBackend backend) : backend_(backend) { silenceMidiLibraries(); }

RtMidiService::~RtMidiService() {
    retireStoppedJack();
    dropService();
    if (closingStoppedClients_.joinable()) {
        closingStoppedClients_.join();
    }
}

void RtMidiService::createClient(const std::string& clientName) {
    clientName_ = clientName;
    clientCreated_ = true;
    connectService();
}

void RtMidiService::createOutputPort(const std::string& portName) {
    // The port itself is made on the first send, when RtMidi opens it towards a destination.
    portName_ = portName;
    portCreated_ = true;
}

void RtMidiService::onRtMidiError(RtMidiError::Type, const std::string&, void* self) {
    static_cast<RtMidiService*>(self)->rtMidiFailed_ = true;
}

bool RtMidiService::takeError() { return std::exchange(rtMidiFailed_, false); }

bool RtMidiService::connectService() {
    if (out_) {
        return true;
    }
    if (!previousClientsClosed()) {
        return false;
    }
    bool connected = false;
    switch (backend_) {
        case MidiBackend::AlsaSequencer:
            connected = connectAlsa();
            break;
        case MidiBackend::Jack:
            connected = connectJack();
            break;
        case MidiBackend::Automatic:
            connected = connectAlsa() || connectJack();
            break;
    }
    if (connected) {
        serverLost_ = false;
    }
    return connected;
}

bool RtMidiService::connectAlsa() {
    try {
        // The constructor reports a missing sequencer on std::cerr before it throws.
        const QuietStandardError quiet;
        out_ = std::make_unique<RtMidiOut>(systemApi, clientName_);
    } catch (const RtMidiError&) {
        out_.reset();
        return false;
    }
    out_->setErrorCallback(&RtMidiService::onRtMidiError, this);
    api_ = Api::Alsa;
    return true;
}

bool RtMidiService::connectJack() {
    // Asking the server through our own client first keeps RtMidi from ever meeting a missing one.
    watch_ = JackWatch::open(clientName_ + "-watch");
    if (!watch_) {
        return false;
    }
    try {
        const QuietStandardError quiet;
        out_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, clientName_);
    } catch (const RtMidiError&) {
        out_.reset();
        watch_.reset();
        return false;
    }
    out_->setErrorCallback(&RtMidiService::onRtMidiError, this);
    takeError();
    // RtMidi only warns when its own client could not reach the server (it may just have gone).
    out_->getPortCount();
    if (takeError() || watch_->serverStopped()) {
        out_.reset();
        watch_.reset();
        return false;
    }
    api_ = Api::Jack;
    return true;
}

void RtMidiService::retireStoppedJack() {
    if (api_ != Api::Jack || !watch_->serverStopped()) {
        return;
    }
    if (closingStoppedClients_.joinable()) {
        closingStoppedClients_.join();
    }
    // From here on RtMidi must not call back into this object from the other thread.
    out_->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
    stoppedClientsClosed_.store(false);
    closingStoppedClients_ = std::thread([this, out = std::move(out_), watch = std::move(watch_)]() mutable {
        out.reset();
        watch.reset();
        stoppedClientsClosed_.store(true);
    });
    dropService();
    serverLost_ = true;
}

bool RtMidiService::previousClientsClosed() {
    if (!stoppedClientsClosed_.load()) {
        return false;
    }
    if (closingStoppedClients_.joinable()) {
        closingStoppedClients_.join();
    }
    return true;
}

void RtMidiService::dropService() {
    if (out_ && api_ == Api::Jack && watch_ && !watch_->serverStopped()) {
        // RtMidi frees its JACK message buffers before it closes its client, while the
        // client's process callback may still be reading them. Once the port is closed the
        // callback no longer touches them; a cycle that had already started must end first.
        out_->closePort();
        const auto cycle = watch_->cycleDuration();
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(
            2 * cycle + std::chrono::milliseconds(1), std::chrono::milliseconds(100)));
    }
    out_.reset();
    watch_.reset();
    api_ = Api::None;
    connectedRef_ = 0;
    ownJackPort_.clear();
    listed_.clear();
}

std::uint32_t RtMidiService::refFor(const std::string& name) {
    const auto key = std::make_pair(api_, name);
    if (const auto found = refs_.find(key); found != refs_.end()) {
        return found->second;
    }
    destinations_.push_back({api_, name});
    const auto ref = static_cast<std::uint32_t>(destinations_.size());
    refs_.emplace(key, ref);
    return ref;
}

int RtMidiService::destinationCount() {
    // A JACK server that went away takes our clients with it; a new one needs new clients.
    retireStoppedJack();
    listed_.clear();
    if (!clientCreated_ || !connectService()) {
        return 0;
    }
    const unsigned int count = out_->getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        const std::string name = out_->getPortName(i);
        // A port that vanished while we were listing has no name: reported as "no destination".
        listed_.push_back(name.empty() ? 0 : refFor(name));
    }
    takeError();
    return static_cast<int>(listed_.size());
}

std::uint32_t RtMidiService::destination(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) {
        return 0;
    }
    return listed_[static_cast<std::size_t>(index)];
}

std::optional<std::string> RtMidiService::displayName(std::uint32_t ref) {
    if (ref == 0 || ref > destinations_.size()) {
        return std::nullopt;
    }
    return destinations_[ref - 1].name;
}

int RtMidiService::indexOf(const std::string& name) {
    const unsigned int count = out_->getPortCount();
    if (connectedIndex_ >= 0 && static_cast<unsigned int>(connectedIndex_) < count &&
        out_->getPortName(static_cast<unsigned int>(connectedIndex_)) == name) {
        return connectedIndex_;
    }
    for (unsigned int i = 0; i < count; ++i) {
        if (out_->getPortName(i) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RtMidiService::closeOutput() {
    if (out_->isPortOpen()) {
        out_->closePort();
    }
    connectedRef_ = 0;
}

std::int32_t RtMidiService::prepareAlsa(std::uint32_t ref, const Destination& destination) {
    const int index = indexOf(destination.name);
    if (index < 0) {
        if (connectedRef_ == ref) {
            closeOutput();
        }
        return midi_error::destinationGone;
    }
    if (connectedRef_ != ref || !out_->isPortOpen()) {
        closeOutput();
        out_->openPort(static_cast<unsigned int>(index), portName_);
        if (takeError() || !out_->isPortOpen()) {
            closeOutput();
            return midi_error::connectFailed;
        }
        connectedRef_ = ref;
        connectedIndex_ = index;
    }
    return 0;
}

std::int32_t RtMidiService::prepareJack(std::uint32_t ref, const Destination& destination) {
    if (!watch_->portExists(destination.name)) {
        return midi_error::destinationGone;
    }
    if (connectedRef_ != ref || !out_->isPortOpen()) {
        const int index = indexOf(destination.name);
        if (index < 0) {
            return midi_error::destinationGone;
        }
        // Closing waits (one JACK period) until what was queued for the old destination left.
        closeOutput();
        std::vector<std::string> before;
        if (ownJackPort_.empty()) {
            before = watch_->outputPortsNamed(clientName_, portName_);
        }
        out_->openPort(static_cast<unsigned int>(index), portName_);
        if (takeError() || !out_->isPortOpen()) {
            closeOutput();
            return midi_error::connectFailed;
        }
        if (ownJackPort_.empty()) {
            // RtMidi does not tell its JACK client's name (JACK may have added "-01"):
            // our port is the one of that name that was not there before.
            std::vector<std::string> added = watch_->outputPortsNamed(clientName_, portName_);
            std::erase_if(added, [&before](const std::string& port) {
                return std::find(before.begin(), before.end(), port) != before.end();
            });
            if (added.size() != 1) {
                closeOutput();
                return midi_error::connectFailed;
            }
            ownJackPort_ = added.front();
        }
        // RtMidi connects by position; make sure it is this destination and no other.
        if (!watch_->connectOnly(ownJackPort_, destination.name)) {
            closeOutput();
            return midi_error::connectFailed;
        }
        connectedRef_ = ref;
        connectedIndex_ = index;
        return 0;
    }
    // A destination that went away and came back under the same name lost our connection.
    if (!watch_->isConnected(ownJackPort_, destination.name) &&
        !watch_->connectOnly(ownJackPort_, destination.name)) {
        return midi_error::connectFailed;
    }
    return 0;
}

std::int32_t RtMidiService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    if (ref == 0 || ref > destinations_.size()) {
        return midi_error::unknownDestination;
    }
    retireStoppedJack();
    if (!out_) {
        return serverLost_ ? midi_error::serviceStopped : midi_error::noService;
    }
    const Destination& destination = destinations_[ref - 1];
    if (destination.api != api_) {
        return midi_error::destinationGone;
    }
    if (!portCreated_) {
        return midi_error::connectFailed;
    }
    takeError();
    const std::int32_t prepared =
        api_ == Api::Jack ? prepareJack(ref, destination) : prepareAlsa(ref, destination);
    if (prepared != 0) {
        return prepared;
    }
    out_->sendMessage(bytes.data(), bytes.size());
    return takeError() ? midi_error::sendFailed : 0;
}

std::unique_ptr<MidiService> makeSystemMidiService(MidiBackend backend) {
    return std::make_unique<RtMidiService>(backend);
}

}  // namespace velqora
