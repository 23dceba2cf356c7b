#include "midi/MIDIManager.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "midi/ChannelMessages.h"
#include "midi/TuningMessage.h"
#include "model/DisplayText.h"
#include "model/NoteNames.h"
#include "model/NoteNaming.h"

namespace velqora {

namespace {

// The manager's texts for people, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::MIDIManager)
};

std::string utf8(const QString& text) { return text.toStdString(); }

QString unsupportedText() { return Texts::tr("Unsupported instrument"); }
QString invalidScaleText() { return Texts::tr("Invalid scale"); }
QString noDestinationText() { return Texts::tr("Select a MIDI destination first."); }

QString scaleText(int slot) { return Texts::tr("Scale %1").arg(QString::asprintf("%02d", slot)); }

// "E -50¢ sent • Scale 00", "Mi -50¢ sent • MTS": the note as the user reads it.
QString noteSentText(const QString& note, int cents, const QString& where) {
    return Texts::tr("%1 %2 sent \u2022 %3").arg(note, signedCents(cents), where);
}

}  // namespace

QString MIDIManager::displayedNote(int note) const {
    const std::string& spelled = spelledNames_[static_cast<std::size_t>(note)];
    return spelled.empty() ? displayNoteName(note) : displayNoteSpelling(QString::fromStdString(spelled));
}

MIDIManager::MIDIManager(std::unique_ptr<MidiService> service, QObject* parent)
    : MIDIManager(std::move(service), Role::Editing, parent) {}

MIDIManager::MIDIManager(std::unique_ptr<MidiService> service, Role role, QObject* parent)
    : MIDIManager(std::move(service), role, Start::Waiting, parent) {}

MIDIManager::MIDIManager(std::unique_ptr<MidiService> service, Role role, Start start, QObject* parent)
    : QObject(parent), service_(std::move(service)) {
    const bool inBackground = start == Start::InBackground && role == Role::Editing;
    if (service_ && inBackground) {
        service_->createClientLater("VELQORA", "MIDI OUT");
    } else if (service_) {
        // Failures here are not reported: a port that could not be made fails its sends.
        service_->createClient("VELQORA");
        client_ = service_->clientRef();
        service_->createOutputPort("MIDI OUT");
        port_ = service_->portRef();
    }
    if (service_) {
        if (role == Role::Editing) {
            service_->createInputPort("MIDI IN", [sink = noteSink_](MidiNoteEvent note) {
                const std::lock_guard lock(sink->mutex);
                if (sink->controls && sink->controls(note)) {
                    return;
                }
                if (sink->handler) {
                    sink->handler(note);
                }
            });
        }
        deliveryChecked_ = service_->handedOver();
        deliveryDue_ = deliveryChecked_;
    }
    // Started by a send, once per bound at most; nothing ticks while nothing is sent.
    deliveryCheck_ = new QTimer(this);
    deliveryCheck_->setSingleShot(true);
    connect(deliveryCheck_, &QTimer::timeout, this, &MIDIManager::checkDelivery);
    if (inBackground) {
        listInBackground();
    } else if (role == Role::Editing) {
        refresh();
    }
}

MIDIManager::~MIDIManager() {
    const std::lock_guard lock(inbox_->mutex);
    inbox_->owner = nullptr;
}

void MIDIManager::showRefreshFailure() {
    setStatus(Texts::tr("MIDI refresh failed (%1)").arg(refreshFailure_).toStdString());
}

void MIDIManager::setNoteHandler(MidiNoteHandler handler) {
    const std::lock_guard lock(noteSink_->mutex);
    noteSink_->handler = std::move(handler);
}

void MIDIManager::setInputListening(bool listening) {
    soundListening_ = listening;
    applyListening();
}

void MIDIManager::setControlHandler(std::function<bool(MidiNoteEvent)> handler) {
    const std::lock_guard lock(noteSink_->mutex);
    noteSink_->controls = std::move(handler);
}

void MIDIManager::setControlListening(bool listening) {
    controlListening_ = listening;
    applyListening();
}

void MIDIManager::applyListening() {
    const bool wanted = soundListening_ || controlListening_;
    if (service_ && wanted != listening_) {
        listening_ = wanted;
        service_->setInputListening(wanted);
    }
}

void MIDIManager::sendAllNotesOff() {
    const std::uint32_t destination = selectedDestination();
    if (!service_ || destination == 0) {
        ++failedSends_;
        setStatus(utf8(noDestinationText()));
        return;
    }
    std::int32_t firstFailure = 0;
    for (const ChannelMessage& message : allNotesOffMessages()) {
        const std::int32_t result = service_->send(destination, message);
        if (result == 0) {
            ++messagesSent_;
        } else if (firstFailure == 0) {
            firstFailure = result;
        } else {
            ++failedSends_;  // the first one is counted where it is reported
        }
    }
    if (firstFailure != 0) {
        reportFailure(firstFailure);
        return;
    }
    sendFailure_ = 0;
    watchDelivery();
    setStatus(Texts::tr("All notes off sent \u2022 16 channels").toStdString());
}

void MIDIManager::setSelected(int index) {
    selected_ = index;
    sendFailure_ = 0;
    emit changed(Field::Selected);
    forgetMissingDestination();
    connectSelected();
}

void MIDIManager::forgetMissingDestination() {
    // Asked for a destination that is now there: the request has been met.
    if (status_ == utf8(noDestinationText()) && hasValidSelection()) {
        setStatus(Texts::tr("Ready").toStdString());
    }
}

void MIDIManager::connectSelected() {
    // The port is made ready for the chosen destination now, so that the first note sent to
    // it leaves as quickly as the later ones. The service does it off this thread; a failure
    // shows at the next send.
    if (service_ && hasValidSelection()) {
        service_->connect(endpoints_[static_cast<std::size_t>(selected_)]);
    }
}

void MIDIManager::setStatus(const std::string& text) {
    status_ = text;
    emit changed(Field::Status);
}

bool MIDIManager::hasValidSelection() const {
    return selected_ >= 0 && static_cast<std::size_t>(selected_) < endpoints_.size();
}

std::uint32_t MIDIManager::selectedDestination() const {
    return hasValidSelection() ? endpoints_[static_cast<std::size_t>(selected_)] : 0;
}

void MIDIManager::refresh() {
    ++listsAsked_;  // a list still coming from the background is older than this one
    listPending_ = false;
    const int count = service_ ? service_->destinationCount() : 0;
    refreshFailure_ = service_ ? service_->countFailure() : 0;
    if (refreshFailure_ != 0) {
        // The service did not answer: the list it gave last time stays, and so does the choice.
        showRefreshFailure();
        return;
    }
    std::vector<ListedDestination> listed;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t ref = service_->destination(i);
        listed.push_back({ref, ref != 0 ? service_->displayName(ref) : std::nullopt});
    }
    takeListing(std::move(listed));
}

void MIDIManager::takeListing(std::vector<ListedDestination> listed) {
    if (listPending_) {
        // The list made at start: the client and its port are there now.
        listPending_ = false;
        if (listWait_ != nullptr) {
            listWait_->stop();
        }
        const std::string failed = Texts::tr("MIDI refresh failed (%1)").arg(refreshFailure_).toStdString();
        if (refreshFailure_ != 0) {
            refreshFailure_ = 0;
            if (status_ == failed) {
                setStatus(Texts::tr("Ready").toStdString());
            }
        }
    }
    if (client_ == 0 && service_) {
        client_ = service_->clientRef();
        port_ = service_->portRef();
    }
    std::vector<std::uint32_t> newEndpoints;
    std::vector<std::string> newNames;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].ref == 0) {
            continue;
        }
        newEndpoints.push_back(listed[i].ref);
        // The fallback counts every position the service reported, skipped ones included.
        newNames.push_back(listed[i].name.value_or("MIDI " + std::to_string(i + 1)));
    }

    sendFailure_ = 0;
    endpoints_ = std::move(newEndpoints);
    emit changed(Field::Endpoints);
    names_ = std::move(newNames);
    emit changed(Field::Names);

    // Only an index past the end is pulled back; a negative one is left for the sends to refuse.
    const int size = static_cast<int>(endpoints_.size());
    if (selected_ >= size) {
        selected_ = size > 0 ? size - 1 : 0;
        emit changed(Field::Selected);
    }
    forgetMissingDestination();
    connectSelected();
}

bool MIDIManager::chooseNamed(const std::string& name) {
    const std::uint32_t ref = service_ ? service_->destinationNamed(name) : 0;
    refreshFailure_ = service_ ? service_->countFailure() : 0;
    if (refreshFailure_ != 0) {
        setStatus(Texts::tr("MIDI refresh failed (%1)").arg(refreshFailure_).toStdString());
        return false;
    }
    if (ref == 0) {
        return false;
    }
    endpoints_ = {ref};
    emit changed(Field::Endpoints);
    names_ = {name};
    emit changed(Field::Names);
    setSelected(0);
    return true;
}

void MIDIManager::sendNote(int note, int cents, int slot, const std::string& instrument, int channel) {
    if (tunesAllNotesAtOnce(instrument)) {
        ++failedSends_;
        setStatus(utf8(unsupportedText()));
        return;
    }
    sendUserScaleNote(selectedDestination(), note, cents, slot, instrument, channel);
}

void MIDIManager::sendNoteTo(std::uint32_t destination, const std::vector<int>& scale, int note, int slot,
                             const std::string& instrument, int channel, std::string_view name) {
    if (!isSupportedInstrument(instrument)) {
        ++failedSends_;
        setStatus(utf8(unsupportedText()));
        return;
    }
    if (scale.size() != 12) {
        ++failedSends_;
        setStatus(utf8(invalidScaleText()));
        return;
    }
    if (note < 0 || note > 11) {
        ++failedSends_;
        return;
    }
    const int cents = scale[static_cast<std::size_t>(note)];
    if (tunesAllNotesAtOnce(instrument)) {
        sendMts(destination,
                mtsLiveEditMessages(mtsSettings_, std::span<const int, 12>(scale.data(), 12), note, name),
                utf8(noteSentText(displayedNote(note), cents, QStringLiteral("MTS"))));
    } else {
        sendUserScaleNote(destination, note, cents, slot, instrument, channel, name);
    }
}

void MIDIManager::send(const std::vector<int>& scale, int slot, const std::string& instrument, int channel,
                       std::string_view name) {
    if (scale.size() != 12) {
        setStatus(utf8(invalidScaleText()));
        return;
    }
    if (tunesAllNotesAtOnce(instrument)) {
        sendMts(selectedDestination(),
                mtsTuningMessages(mtsSettings_, std::span<const int, 12>(scale.data(), 12), name),
                Texts::tr("%n notes sent \u2022 MTS", nullptr, 12).toStdString());
        return;
    }
    // Back to back and without stopping on a failure. The status then tells the whole: all
    // twelve sent, or the first failure, which a later note's success must not cover.
    const std::uint32_t destination = selectedDestination();
    std::string firstFailure;
    std::int32_t firstFailureCode = 0;
    for (int i = 0; i < 12; ++i) {
        const std::uint64_t failedBefore = failedSends_;
        sendUserScaleNote(destination, i, scale[static_cast<std::size_t>(i)], slot, instrument, channel,
                          name);
        if (failedSends_ != failedBefore && firstFailure.empty()) {
            firstFailure = status_;
            firstFailureCode = sendFailure_;
        }
    }
    if (firstFailure.empty()) {
        setStatus(Texts::tr("%n notes sent \u2022 %1", nullptr, 12).arg(scaleText(slot)).toStdString());
    } else {
        // The header follows the code: the status is set again when only the code changed.
        const bool codeChanged = sendFailure_ != firstFailureCode;
        sendFailure_ = firstFailureCode;
        if (status_ != firstFailure || codeChanged) {
            setStatus(firstFailure);
        }
    }
}

void MIDIManager::writeUserScaleNote(std::uint32_t destination, const std::vector<int>& scale, int note,
                                     int slot, const std::string& instrument, int channel,
                                     std::string_view name) {
    if (tunesAllNotesAtOnce(instrument) || scale.size() != 12 || note < 0 || note > 11) {
        ++failedSends_;
        setStatus(utf8(tunesAllNotesAtOnce(instrument) ? unsupportedText() : invalidScaleText()));
        return;
    }
    sendUserScaleNote(destination, note, scale[static_cast<std::size_t>(note)], slot, instrument, channel,
                      name, true);
}

void MIDIManager::sendUserScaleNote(std::uint32_t destination, int note, int cents, int slot,
                                    const std::string& instrument, int channel, std::string_view name,
                                    bool spaced) {
    if (!isSupportedInstrument(instrument)) {
        ++failedSends_;
        setStatus(utf8(unsupportedText()));
        return;
    }
    if (note < 0 || note > 11 || slot < 0 || slot > 15 || channel < firstGlobalChannel ||
        channel > lastGlobalChannel) {
        ++failedSends_;
        return;
    }
    if (destination == 0) {
        ++failedSends_;
        setStatus(utf8(noDestinationText()));
        return;
    }
    const TuningMessage message = buildTuningMessage(instrument, slot, note, cents, channel);
    const std::int32_t result = spaced ? service_->sendSpaced(destination, message.view())
                                       : service_->send(destination, message.view());
    report(result, utf8(noteSentText(displayedNote(note), cents, scaleText(slot))));
    if (result == 0) {
        emit userScaleNoteSent(instrument, channel, slot, note, std::clamp(cents, -99, 99),
                               std::string(name));
    }
}

void MIDIManager::sendMts(std::uint32_t destination, const std::vector<std::vector<std::uint8_t>>& messages,
                          const std::string& doneText) {
    if (destination == 0) {
        ++failedSends_;
        setStatus(utf8(noDestinationText()));
        return;
    }
    // Every message reports its outcome; a failure stays the status the user sees.
    bool allSent = true;
    for (const auto& message : messages) {
        const std::int32_t result = service_->send(destination, message);
        if (result == 0) {
            ++messagesSent_;
        } else {
            allSent = false;
            reportFailure(result);
        }
    }
    if (allSent) {
        sendFailure_ = 0;
        setStatus(doneText);
    }
    watchDelivery();
}

void MIDIManager::report(std::int32_t result, const std::string& doneText) {
    if (result != 0) {
        reportFailure(result);
        return;
    }
    ++messagesSent_;
    sendFailure_ = 0;
    setStatus(doneText);
    watchDelivery();
}

void MIDIManager::watchDelivery() {
    // Only where an event loop can run the check; without one, finishSending asks.
    if (!deliveryCheck_->isActive() && QAbstractEventDispatcher::instance() &&
        service_->handedOver() > deliveryChecked_) {
        deliveryDue_ = service_->handedOver();
        // A little past the service's bound, so that a message that is merely slow is not
        // called lost.
        deliveryCheck_->start(service_->bound() * 2);
    }
}

void MIDIManager::reportFailure(std::int32_t result) {
    ++failedSends_;
    sendFailure_ = result;
    setStatus(sendFailedText(result));
}

std::string MIDIManager::sendFailedText(std::int32_t code) {
    QString meaning;
    switch (code) {
        case midi_error::noService:
            meaning = Texts::tr("no MIDI service could be reached");
            break;
        case midi_error::unknownDestination:
            meaning = Texts::tr("the destination is unknown");
            break;
        case midi_error::destinationGone:
            meaning = Texts::tr("the destination is gone");
            break;
        case midi_error::connectFailed:
            meaning = Texts::tr("the destination could not be connected");
            break;
        case midi_error::sendFailed:
            meaning = Texts::tr("the MIDI service refused the message");
            break;
        case midi_error::serviceStopped:
            meaning = Texts::tr("the MIDI server stopped");
            break;
        case midi_error::timedOut:
            meaning = Texts::tr("the MIDI server did not answer in time");
            break;
        case midi_error::notConfirmed:
            // Written, but whether it was read cannot be told: said as such, not as a failure.
            return QCoreApplication::translate("MIDIManager",
                                               "MIDI send not confirmed: the destination went away (%1)")
                .arg(code)
                .toStdString();
        default:
            return Texts::tr("MIDI send failed (%1)").arg(code).toStdString();
    }
    return Texts::tr("MIDI send failed: %1 (%2)").arg(meaning).arg(code).toStdString();
}

void MIDIManager::checkDelivery() {
    const std::int32_t result =
        service_->delivery(deliveryChecked_, deliveryDue_, std::chrono::milliseconds(0));
    deliveryChecked_ = deliveryDue_;
    if (result != 0) {
        // What was sent since will not go out either: a server that stopped cycling drops it.
        deliveryChecked_ = service_->handedOver();
        reportFailure(result);
    }
    // Sends made since the check was started are looked at one bound from now.
    if (service_->handedOver() > deliveryChecked_) {
        deliveryDue_ = service_->handedOver();
        deliveryCheck_->start(service_->bound() * 2);
    }
}

std::int32_t MIDIManager::finishSending() {
    if (!service_) {
        return 0;
    }
    deliveryCheck_->stop();
    deliveryDue_ = service_->handedOver();
    const std::int32_t result = service_->delivery(deliveryChecked_, deliveryDue_, service_->bound() * 2);
    deliveryChecked_ = service_->handedOver();
    if (result != 0) {
        reportFailure(result);
    }
    return result;
}

}  // namespace velqora
