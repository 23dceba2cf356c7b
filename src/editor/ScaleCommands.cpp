// Commands on the whole tuning: reset, transposition, sending all twelve notes, custom presets.
#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "model/NoteNames.h"

namespace velqora {

void ContentView::resetScale() {
    recordStep(utf8(tr("Reset Scale")), StepSends::WholeScale, [this] {
        setValues(std::vector<int>(12, 0));
        if (liveEnabled_ && isInstrumentSupported()) {
            sendScaleToInstrument();
        }
    });
}

void ContentView::applyTranspose() {
    aboutToEdit();  // the tuning transposed is the edited one
    // Roots and cents may come from files unchecked, and `transpose` from any caller: the
    // arithmetic runs in 64 bits and wraps by mathematical modulo, so every value lands in 0..11.
    const long long semitones = transpose_;
    std::vector<int> rotated(tuning_.values.size(), 0);
    if (tuning_.values.size() == 12) {
        for (int i = 0; i < 12; ++i) {
            rotated[static_cast<std::size_t>(pitchClass(i + semitones))] =
                tuning_.values[static_cast<std::size_t>(i)];
        }
    } else {
        rotated = tuning_.values;  // not a twelve-note tuning: nothing to rotate
    }
    const int root = pitchClass(static_cast<long long>(tuning_.root) + semitones);
    recordStep(utf8(tr("Transpose")), StepSends::Nothing, [&] {
        setValues(std::move(rotated));
        setRoot(root);
        // The maqam's spelling names the keys it was loaded on, not the moved ones.
        if (pitchClass(semitones) != 0) {
            setDegrees({});
        }
    });
    setTranspose(0);
}

void ContentView::sendFullTuning() {
    if (!isInstrumentSupported()) {
        midi_->setStatus(sendRefusedText());
        return;
    }
    // Sent whether or not Live MIDI is on: this is the explicit way to write the instrument.
    sendScaleToInstrument();
}

void ContentView::saveCustomPreset() {
    TuningPreset preset{
        .id = newPresetId(),
        .name = tuning_.customName.empty() ? utf8(tr("My Maqam")) : tuning_.customName,
        .maqam = "Custom",
        .root = tuning_.root,
        .cents = tuning_.values,
        .degrees = tuning_.degrees,
    };
    presets_.push_back(std::move(preset));
    emit changed(Field::Presets);
    // Choosing the new preset is a step of its own: undo goes back to the preset chosen
    // before, and the preset stays in the library.
    recordStep("Save " + presets_.back().name, StepSends::Nothing, [&] {
        setSelectedPreset(static_cast<int>(presets_.size()) - 1);
        setCustomName("");  // the preset's name is the tuning's now
    });
    saveLibrary();
    setShowSave(false);
}

void ContentView::cancelSave() { setShowSave(false); }

}  // namespace velqora
