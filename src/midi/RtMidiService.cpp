#include "midi/RtMidiService.h"

#include <utility>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

constexpr RtMidi::Api systemApi =
#if defined(__APPLE__)
    RtMidi::MACOSX_CORE;
#elif defined(_WIN32)
    RtMidi::WINDOWS_MM;
#else
    RtMidi::LINUX_ALSA;
#endif

}  // namespace

RtMidiService::RtMidiService() { silenceMidiLibraries(); }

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
    try {
        // The constructor reports a missing service on std::cerr before it throws.
        const QuietStandardError quiet;
        out_ = std::make_unique<RtMidiOut>(systemApi, clientName_);
    } catch (const RtMidiError&) {
        out_.reset();
        return false;
    }
    out_->setErrorCallback(&RtMidiService::onRtMidiError, this);
    return true;
}

int RtMidiService::destinationCount() {
    refs_.startListing();
    if (!clientCreated_ || !connectService()) {
        return 0;
    }
    const unsigned int count = out_->getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        const std::string name = out_->getPortName(i);
        // A port that vanished while we were listing has no name: reported as "no destination".
        refs_.list(name.empty() ? 0 : refs_.refFor(name));
    }
    takeError();
    return refs_.count();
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

std::int32_t RtMidiService::send(std::uint32_t ref, std::span<const std::uint8_t> bytes) {
    if (!refs_.known(ref)) {
        return midi_error::unknownDestination;
    }
    if (!out_) {
        return midi_error::noService;
    }
    if (!portCreated_) {
        return midi_error::connectFailed;
    }
    takeError();
    const int index = indexOf(refs_.nameOf(ref));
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
    out_->sendMessage(bytes.data(), bytes.size());
    return takeError() ? midi_error::sendFailed : 0;
}

}  // namespace velqora
