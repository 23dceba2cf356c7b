#include "editor/ContentView.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "midi/TuningMessage.h"
#include "model/EscapedText.h"
#include "model/FactoryPresets.h"

namespace velqora {

namespace {

// A partly filled environment still gives a working editor: the missing pieces are the
// platform's own.
EditorEnvironment completed(EditorEnvironment environment) {
    if (!environment.makeMidiService) {
        environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Automatic); };
    }
    if (!environment.now) {
        environment.now = [] { return EditorEnvironment::Clock::now(); };
    }
    return environment;
}

}  // namespace

ContentView::ContentView(EditorEnvironment environment, QObject* parent)
    : QObject(parent),
      env_(completed(std::move(environment))),
      dataFolder_(env_.dataFolder),
      midi_(std::make_unique<MIDIManager>(
          env_.makeMidiService(), MIDIManager::Role::Editing,
          env_.midiInBackground ? MIDIManager::Start::InBackground : MIDIManager::Start::Waiting)),
      presets_(factoryPresets()),
      tuning_{.values = presets_.front().cents, .root = 0, .customName = {}, .selectedPreset = 0} {}

ContentView::~ContentView() = default;

void ContentView::runLater(std::chrono::milliseconds delay, std::function<void()> task) {
    if (env_.runLater) {
        env_.runLater(delay, std::move(task));
    } else {
        QTimer::singleShot(delay, this, std::move(task));
    }
}

// ---- plain setters ----

void ContentView::setTuning(TuningState tuning) {
    const TuningState before = std::exchange(tuning_, std::move(tuning));
    // In the order a preset load notifies them, so views see the same sequence either way.
    if (tuning_.selectedPreset != before.selectedPreset) {
        emit changed(Field::SelectedPreset);
    }
    if (tuning_.values != before.values) {
        emit changed(Field::Values);
    }
    if (tuning_.root != before.root) {
        emit changed(Field::Root);
    }
    if (tuning_.customName != before.customName) {
        emit changed(Field::CustomName);
    }
    if (tuning_.libraryTuning != before.libraryTuning) {
        emit changed(Field::SelectedPreset);
    }
    if (tuning_.degrees != before.degrees) {
        degreesChanged();
    }
}

void ContentView::setSelectedPreset(int index) {
    tuning_.selectedPreset = index;
    tuning_.libraryTuning.clear();  // the choice is the preset now
    emit changed(Field::SelectedPreset);
}

void ContentView::setRoot(int root) {
    tuning_.root = root;
    emit changed(Field::Root);
}

void ContentView::setSlot(int slot) {
    slot_ = slot;
    emit changed(Field::Slot);
}

void ContentView::setTranspose(int semitones) {
    transpose_ = semitones;
    emit changed(Field::Transpose);
}

void ContentView::setScalaFolder(const std::filesystem::path& folder) {
    if (folder == scalaFolder_) {
        return;  // a dialog left where it opened changes nothing the session keeps
    }
    scalaFolder_ = folder;
    emit changed(Field::ScalaFolder);
}

void ContentView::setCustomName(const std::string& name) {
    tuning_.customName = name;
    emit changed(Field::CustomName);
}

void ContentView::setShowSave(bool shown) {
    showSave_ = shown;
    emit changed(Field::ShowSave);
}

void ContentView::setShowAbout(bool shown) {
    showAbout_ = shown;
    emit changed(Field::ShowAbout);
}

void ContentView::setShowDonate(bool shown) {
    showDonate_ = shown;
    emit changed(Field::ShowDonate);
}

void ContentView::setShowAdvanced(bool shown) {
    showAdvanced_ = shown;
    emit changed(Field::ShowAdvanced);
}

void ContentView::setSelectedInstrument(const std::string& instrument) {
    selectedInstrument_ = instrument;
    emit changed(Field::SelectedInstrument);
}

void ContentView::setMtsSettings(const MtsSettings& settings) {
    MtsSettings kept = settings;
    if (kept.device < 0 || kept.device > mtsLargestDevice) {
        kept.device = mtsAllDevices;
    }
    kept.program = std::clamp(kept.program, 0, mtsLargestProgram);
    kept.a4 = std::isfinite(kept.a4) ? std::clamp(kept.a4, mtsLowestA4, mtsHighestA4) : mtsDefaultA4;
    midi_->setMtsSettings(kept);
    emit changed(Field::MtsSettings);
}

void ContentView::setChannel(int channel) {
    channel_ = channel;
    emit changed(Field::Channel);
}

void ContentView::setEditingNote(std::optional<int> note) {
    editingNote_ = note;
    emit changed(Field::EditingNote);
}

void ContentView::setEditCents(double cents) {
    editCents_ = cents;
    emit changed(Field::EditCents);
}

void ContentView::setLiveEnabled(bool enabled) {
    liveEnabled_ = enabled;
    if (!enabled) {
        heldBack_.clear();
    }
    emit changed(Field::LiveEnabled);
}

void ContentView::setMemoryName(const std::string& name) {
    memoryName_ = name;
    emit changed(Field::MemoryName);
}

void ContentView::setShowRenameMemory(bool shown) {
    showRenameMemory_ = shown;
    emit changed(Field::ShowRenameMemory);
}

void ContentView::setShowDeleteMemory(bool shown) {
    showDeleteMemory_ = shown;
    emit changed(Field::ShowDeleteMemory);
}

void ContentView::setValues(std::vector<int> values) {
    const std::vector<int> before = std::exchange(tuning_.values, std::move(values));
    emit changed(Field::Values);
    for (std::size_t key = 0; key < tuning_.values.size(); ++key) {
        if (key >= before.size() || before[key] != tuning_.values[key]) {
            dropDegreesIfOutside(static_cast<int>(key));
        }
    }
}

void ContentView::setMemoryMessage(const std::string& text) {
    memoryMessageKind_ = MessageKind::Other;
    // It may quote a file's name or content.
    memoryMessage_ = escapedText(text);
    emit changed(Field::MemoryMessage);
}

void ContentView::setMemorySlot(int index, std::optional<TuningPreset> preset) {
    memorySlots_.at(static_cast<std::size_t>(index)) = std::move(preset);
    emit changed(Field::MemorySlots);
}

void ContentView::setLoadedMemory(std::optional<std::vector<int>> snapshot, std::optional<int> root) {
    loadedMemorySnapshot_ = std::move(snapshot);
    emit changed(Field::LoadedMemorySnapshot);
    loadedMemoryRoot_ = root;
    emit changed(Field::LoadedMemoryRoot);
}

void ContentView::chooseDestination(int index) {
    midi_->setSelected(index);
    emit changed(Field::ChosenDestination);
}

void ContentView::showFileNotice(const std::string& text) { setMemoryMessage(text); }

// ---- preset selection ----

bool ContentView::isInstrumentSupported() const { return isSupportedInstrument(selectedInstrument_); }

void ContentView::loadPreset(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= presets_.size()) {
        return;
    }
    const TuningPreset& preset = presets_[static_cast<std::size_t>(index)];
    if (preset.cents.size() != 12) {
        return;
    }
    // Copied first: a view reacting to the notifications below may change the list.
    std::vector<int> cents = preset.cents;
    const int root = preset.root;
    std::vector<std::string> degrees = preset.degrees;
    recordStep(tr("Load %1").arg(presetDisplayName(preset)).toStdString(), StepSends::Nothing, [&] {
        setSelectedPreset(index);
        setValues(std::move(cents));
        setRoot(root);
        setCustomName({});  // the preset's name is the tuning's now
        setDegrees(std::move(degrees));
    });
    setTranspose(0);
    emit tuningLoaded();
}

bool ContentView::presetIsModified() const {
    const TuningPreset* preset = chosenPreset();
    if (preset == nullptr) {
        return false;
    }
    return tuning_.values != preset->cents || tuning_.root != preset->root;
}

// ---- about / support ----

void ContentView::supportFromAbout() {
    setShowAbout(false);
    // The support sheet opens only once the about sheet has gone; whatever happened meanwhile.
    runLater(std::chrono::milliseconds(250), [this] { setShowDonate(true); });
}

}  // namespace velqora
