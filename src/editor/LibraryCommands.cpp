// The maqam library in the editor: choosing and loading its tunings, and the spelling that
// comes with them.
#include <algorithm>

#include "editor/ContentView.h"
#include "model/NoteSpelling.h"

namespace velqora {

const LibraryTuning* ContentView::chosenLibraryTuning() const {
    return tuning_.libraryTuning.empty() ? nullptr : libraryTuningNamed(tuning_.libraryTuning);
}

const TuningPreset* ContentView::chosenPreset() const {
    if (!tuning_.libraryTuning.empty()) {
        const LibraryTuning* tuning = chosenLibraryTuning();
        return tuning != nullptr ? &tuning->preset : nullptr;
    }
    if (tuning_.selectedPreset < 0 || static_cast<std::size_t>(tuning_.selectedPreset) >= presets_.size()) {
        return nullptr;
    }
    return &presets_[static_cast<std::size_t>(tuning_.selectedPreset)];
}

void ContentView::chooseLibraryTuning(const std::string& name) {
    if (libraryTuningNamed(name) == nullptr) {
        return;
    }
    tuning_.libraryTuning = name;
    emit changed(Field::SelectedPreset);
}

bool ContentView::loadLibraryTuning(const std::string& name) {
    const LibraryTuning* tuning = libraryTuningNamed(name);
    if (tuning == nullptr) {
        return false;
    }
    const TuningPreset& preset = tuning->preset;
    recordStep("Load " + preset.name, StepSends::Nothing, [&] {
        chooseLibraryTuning(name);
        setValues(preset.cents);
        setRoot(preset.root);
        setCustomName({});
        setDegrees(preset.degrees);
    });
    setTranspose(0);
    emit tuningLoaded();
    return true;
}

void ContentView::loadChosen() {
    if (!tuning_.libraryTuning.empty()) {
        loadLibraryTuning(tuning_.libraryTuning);
    } else {
        loadPreset(tuning_.selectedPreset);
    }
}

void ContentView::setDegrees(std::vector<std::string> degrees) {
    if (degrees == tuning_.degrees) {
        return;
    }
    tuning_.degrees = std::move(degrees);
    degreesChanged();
}

void ContentView::degreesChanged() {
    const KeySpellings keys = keySpellings(tuning_.degrees);
    std::array<std::string, 12> names;
    for (std::size_t key = 0; key < names.size(); ++key) {
        if (keys[key]) {
            names[key] = spelledName(*keys[key]);
        }
    }
    midi_->setSpelledNames(names);
    emit changed(Field::Degrees);
}

void ContentView::dropDegreesIfOutside(int key) {
    if (tuning_.degrees.empty() || key < 0 || key >= 12) {
        return;
    }
    if (!keySpellings(tuning_.degrees)[static_cast<std::size_t>(key)]) {
        setDegrees({});
    }
}

}  // namespace velqora
