// Live note editing: the keyboard's tap and hold, the note editor, the tuning panel's sliders,
// and the throttle they share.
#include <algorithm>

#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "editor/SliderCents.h"
#include "midi/TuningMessage.h"

namespace velqora {

namespace {

// The least time between two throttled live sends: about 22 messages a second, which a
// 31,250-baud MIDI cable carries with room to spare.
constexpr auto liveSendInterval = std::chrono::milliseconds(45);

bool isPitchClassOf(const std::vector<int>& values, int note) {
    return note >= 0 && static_cast<std::size_t>(note) < values.size();
}

}  // namespace

void ContentView::setLastLiveSend(TimePoint when) {
    lastLiveSend_ = when;
    emit changed(Field::LastLiveSend);
}

bool ContentView::HeldBackChange::isCarriedBy(std::uint32_t toDestination, const std::string& ofInstrument,
                                              int onChannel, int intoSlot, std::optional<int> ofNote,
                                              bool setsAllNotes) const {
    if (destination != toDestination || instrument != ofInstrument) {
        return false;
    }
    // A message that sets all twelve notes carries every earlier change, whatever its note.
    if (tunesAllNotesAtOnce(instrument)) {
        return setsAllNotes || !ofNote || *ofNote == note;
    }
    // A KORG message reaches only the instrument on its channel.
    return channel == onChannel && slot == intoSlot && (!ofNote || *ofNote == note);
}

bool ContentView::liveSendSetsAllNotes(const std::string& instrument) const {
    return tunesAllNotesAtOnce(instrument) && mtsLiveEditSendsWholeTuning(midi_->mtsSettings());
}

void ContentView::sendNoteToInstrument(int note) {
    const std::uint32_t destination = midi_->selectedDestination();
    std::erase_if(heldBack_, [&](const HeldBackChange& held) {
        return held.isCarriedBy(destination, selectedInstrument_, channel_, slot_, note,
                                liveSendSetsAllNotes(selectedInstrument_));
    });
    midi_->sendNoteTo(destination, tuning_.values, note, slot_, selectedInstrument_, channel_,
                      exportDescription());
}

void ContentView::sendScaleToInstrument() {
    const std::uint32_t destination = midi_->selectedDestination();
    std::erase_if(heldBack_, [&](const HeldBackChange& held) {
        return held.isCarriedBy(destination, selectedInstrument_, channel_, slot_, std::nullopt, true);
    });
    midi_->send(tuning_.values, slot_, selectedInstrument_, channel_, exportDescription());
}

void ContentView::sendThrottled(int note) {
    const TimePoint now = env_.now();
    if (lastLiveSend_ && now - *lastLiveSend_ < liveSendInterval) {
        holdBack(note);
        return;
    }
    setLastLiveSend(now);
    sendNoteToInstrument(note);
}

void ContentView::holdBack(int note) {
    HeldBackChange change{
        .note = note,
        .values = tuning_.values,
        .slot = slot_,
        .instrument = selectedInstrument_,
        .channel = channel_,
        .destination = midi_->selectedDestination(),
    };
    const bool setsAllNotes = liveSendSetsAllNotes(change.instrument);
    auto same =
        std::find_if(heldBack_.begin(), heldBack_.end(), [&change, setsAllNotes](const HeldBackChange& held) {
            return held.isCarriedBy(change.destination, change.instrument, change.channel, change.slot,
                                    change.note, setsAllNotes);
        });
    if (same != heldBack_.end()) {
        *same = std::move(change);  // the newer change replaces the older one in its place
    } else {
        heldBack_.push_back(std::move(change));
    }
    armTrailingSend();
}

// A slider moved by the keyboard or by a click on its track has no release that would send
// the final value, so the last change the throttle held back goes out once the interval is over.
void ContentView::armTrailingSend() {
    if (trailingSendArmed_ || heldBack_.empty() || !lastLiveSend_) {
        return;
    }
    trailingSendArmed_ = true;
    const auto due = *lastLiveSend_ + liveSendInterval;
    const auto delay = std::max(std::chrono::ceil<std::chrono::milliseconds>(due - env_.now()),
                                std::chrono::milliseconds(0));
    runLater(delay, [this] { runTrailingSend(); });
}

void ContentView::runTrailingSend() {
    trailingSendArmed_ = false;
    if (heldBack_.empty()) {
        return;
    }
    // Live MIDI turned off, or an instrument chosen that cannot be sent to: the user has
    // stopped live sending, so nothing held back goes out either.
    if (!liveEnabled_ || !isInstrumentSupported()) {
        heldBack_.clear();
        return;
    }
    const TimePoint now = env_.now();
    // Another live send may have gone out since this was armed; keep to the interval.
    if (lastLiveSend_ && now - *lastLiveSend_ < liveSendInterval) {
        armTrailingSend();
        return;
    }
    const HeldBackChange change = std::move(heldBack_.front());
    heldBack_.erase(heldBack_.begin());
    setLastLiveSend(now);
    midi_->sendNoteTo(change.destination, change.values, change.note, change.slot, change.instrument,
                      change.channel, exportDescription());
    armTrailingSend();  // one change at a time if several were held back
}

void ContentView::onTap(int note) {
    if (!isPitchClassOf(tuning_.values, note)) {
        return;
    }
    if (liveEnabled_ && isInstrumentSupported()) {
        // A tap always sends, however recently the last live send went out.
        sendNoteToInstrument(note);
        return;
    }
    midi_->setStatus(liveEnabled_ ? liveMidiUnsupportedText() : liveMidiOffText());
}

void ContentView::onHold(int note) {
    if (!isPitchClassOf(tuning_.values, note)) {
        return;
    }
    setEditCents(tuning_.values[static_cast<std::size_t>(note)]);
    setEditingNote(note);
}

void ContentView::updateLiveNote(int note, bool forceSend) {
    if (!isPitchClassOf(tuning_.values, note)) {
        return;
    }
    const auto rounded = centsFromSliderValue(editCents_);
    if (!rounded) {
        return;
    }
    const int newCents = *rounded;
    int& stored = tuning_.values[static_cast<std::size_t>(note)];
    const int oldCents = stored;
    stored = newCents;
    emit changed(Field::Values);
    if (newCents != oldCents) {
        dropDegreesIfOutside(note);
    }

    if (!liveEnabled_ || !isInstrumentSupported()) {
        return;
    }
    if (forceSend) {
        setLastLiveSend(env_.now());
        sendNoteToInstrument(note);
    } else if (newCents != oldCents) {
        sendThrottled(note);
    }
}

void ContentView::noteEditorSliderMoved(double value) {
    setEditCents(value);
    if (editingNote_) {
        // The moves until the release (or the editor's end) are one step.
        beginTuningGesture(*editingNote_);
        updateLiveNote(*editingNote_, false);
    }
}

void ContentView::noteEditorDragEnded() {
    if (editingNote_) {
        updateLiveNote(*editingNote_, true);
    }
    closeGesture();
}

void ContentView::noteEditorQuickValue(int cents) {
    setEditCents(cents);
    if (editingNote_) {
        const int note = *editingNote_;
        recordStep(editStepName(note), StepSends::ChangedNotes, [&] { updateLiveNote(note, true); });
    }
}

void ContentView::noteEditorDone() {
    if (editingNote_) {
        const int note = *editingNote_;
        recordStep(editStepName(note), StepSends::ChangedNotes, [&] { updateLiveNote(note, true); });
    }
    closeGesture();
    setEditingNote(std::nullopt);
}

void ContentView::noteEditorClosed() {
    closeGesture();
    setEditingNote(std::nullopt);
}

void ContentView::setTuningSlider(int pitchClass, double value) {
    if (!isPitchClassOf(tuning_.values, pitchClass)) {
        return;
    }
    const auto rounded = centsFromSliderValue(value);
    if (!rounded) {
        return;
    }
    recordStep(editStepName(pitchClass), StepSends::ChangedNotes, [&] {
        int& stored = tuning_.values[static_cast<std::size_t>(pitchClass)];
        const int oldCents = stored;
        stored = *rounded;
        emit changed(Field::Values);
        if (*rounded != oldCents) {
            dropDegreesIfOutside(pitchClass);
        }
        // The panel never forces a send: an unchanged value stays quiet, and a change inside
        // the interval is left to the trailing send.
        if (*rounded != oldCents && liveEnabled_ && isInstrumentSupported()) {
            sendThrottled(pitchClass);
        }
    });
}

}  // namespace velqora
