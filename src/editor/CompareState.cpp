#include "editor/CompareState.h"

#include "editor/ContentView.h"
#include "editor/LiveDifference.h"

namespace velqora {

CompareState::CompareState(ContentView& editor, QObject* parent)
    : QObject(parent), editor_(editor), alive_(&editor) {
    connect(&editor_, &ContentView::tuningLoaded, this, [this] { loaded_ = editor_.tuning(); });
    editor_.setBeforeEdit([this] { leave(); });
}

CompareState::~CompareState() {
    // Made as a child of the editor, this may go after the editor's own parts.
    if (alive_) {
        editor_.setBeforeEdit({});
    }
}

TuningState CompareState::startingPoint() const {
    if (loaded_) {
        return *loaded_;
    }
    // Nothing loaded in this run: the preset the tuning names.
    TuningState tuning = editor_.tuning();
    const int index = tuning.selectedPreset;
    const auto& presets = editor_.presets();
    if (index >= 0 && static_cast<std::size_t>(index) < presets.size()) {
        tuning.values = presets[static_cast<std::size_t>(index)].cents;
        tuning.root = presets[static_cast<std::size_t>(index)].root;
    }
    return tuning;
}

void CompareState::toggle() {
    if (edited_) {
        leave();
        return;
    }
    const TuningState reference = startingPoint();
    edited_ = editor_.tuning();
    show(reference);
}

void CompareState::leave() {
    if (!edited_) {
        return;
    }
    const TuningState edited = std::move(*edited_);
    edited_.reset();
    show(edited);
}

void CompareState::show(const TuningState& tuning) {
    const std::vector<int> changed = differingNotes(editor_.values(), tuning.values);
    editor_.setTuning(tuning);
    sendLiveNotes(editor_, changed);
    emit switched(changed);
}

}  // namespace velqora
