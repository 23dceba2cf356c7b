// Undo and redo of the tuning: each step holds the tuning before and after it.
#include <QUndoCommand>

#include "editor/ContentView.h"
#include "model/NoteNames.h"
#include "model/NoteNaming.h"

namespace velqora {

namespace {

// Far more than a session of editing makes; each step holds two small tunings.
constexpr int historyLimit = 1000;

}  // namespace

class TuningStep : public QUndoCommand {
  public:
    TuningStep(ContentView& editor, TuningState before, TuningState after, const std::string& name,
               ContentView::StepSends sends)
        : QUndoCommand(QString::fromStdString(name)),
          editor_(editor),
          before_(std::move(before)),
          after_(std::move(after)),
          sends_(sends) {}

    void undo() override { editor_.applyStep(after_, before_, sends_); }
    void forgetPreset(int removed, int replacement) {
        for (TuningState* state : {&before_, &after_}) {
            if (state->selectedPreset == removed) {
                state->selectedPreset = replacement;
            } else if (state->selectedPreset > removed) {
                --state->selectedPreset;
            }
        }
    }
    void redo() override {
        // Pushed once the change was made and sent: only a later redo applies it.
        if (done_) {
            editor_.applyStep(before_, after_, sends_);
        }
        done_ = true;
    }

  private:
    ContentView& editor_;
    TuningState before_;
    TuningState after_;
    const ContentView::StepSends sends_;
    bool done_ = false;
};

void ContentView::forgetPresetInHistory(int removed, int replacement) {
    for (int at = 0; at < history_.count(); ++at) {
        // The stack holds only the steps pushed here; it hands them out as const.
        if (auto* step = dynamic_cast<const TuningStep*>(history_.command(at))) {
            const_cast<TuningStep*>(step)->forgetPreset(removed, replacement);
        }
    }
}

void ContentView::setBeforeEdit(std::function<void()> hook) { beforeEdit_ = std::move(hook); }

void ContentView::aboutToEdit() {
    if (beforeEdit_) {
        beforeEdit_();
    }
}

void ContentView::undo() {
    aboutToEdit();
    closeGesture();
    history_.undo();
}

void ContentView::redo() {
    aboutToEdit();
    closeGesture();
    history_.redo();
}

void ContentView::chooseRoot(int root) {
    recordStep(tr("Change Root").toStdString(), StepSends::Nothing, [&] { setRoot(root); });
}

std::string ContentView::editStepName(int pitchClass) {
    const bool named = pitchClass >= 0 && pitchClass < 12;
    return (named ? tr("Edit %1").arg(displayNoteName(pitchClass)) : tr("Edit")).toStdString();
}

void ContentView::beginTuningGesture(int pitchClass) {
    openGesture(editStepName(pitchClass), StepSends::ChangedNotes);
}

void ContentView::endTuningGesture() { closeGesture(); }

ContentView::StepSends ContentView::liveSends(StepSends kind) const {
    return liveEnabled_ && isInstrumentSupported() ? kind : StepSends::Nothing;
}

void ContentView::recordStep(const std::string& name, StepSends sends,
                             const std::function<void()>& operation) {
    aboutToEdit();
    if (gesture_ || applyingStep_) {
        operation();  // part of the gesture's one step
        return;
    }
    const TuningState before = tuning_;
    const StepSends sent = liveSends(sends);
    operation();
    pushStep(before, name, sent);
}

void ContentView::openGesture(const std::string& name, StepSends sends) {
    aboutToEdit();
    if (gesture_ || applyingStep_) {
        return;
    }
    gesture_ = OpenGesture{.before = tuning_, .name = name, .sends = liveSends(sends)};
}

void ContentView::closeGesture() {
    if (!gesture_) {
        return;
    }
    const OpenGesture gesture = std::move(*gesture_);
    gesture_.reset();
    pushStep(gesture.before, gesture.name, gesture.sends);
}

void ContentView::pushStep(const TuningState& before, const std::string& name, StepSends sends) {
    if (tuning_ == before) {
        return;  // nothing changed: no step
    }
    if (history_.undoLimit() == 0) {
        history_.setUndoLimit(historyLimit);
    }
    history_.push(new TuningStep(*this, before, tuning_, name, sends));
}

void ContentView::applyStep(const TuningState& from, const TuningState& to, StepSends sends) {
    TuningState next = tuning_;
    std::vector<int> changedNotes;
    if (from.values != to.values) {
        if (from.values.size() == to.values.size() && next.values.size() == to.values.size()) {
            for (std::size_t i = 0; i < to.values.size(); ++i) {
                if (from.values[i] != to.values[i]) {
                    next.values[i] = to.values[i];
                    changedNotes.push_back(static_cast<int>(i));
                }
            }
        } else {
            next.values = to.values;
            for (std::size_t i = 0; i < to.values.size(); ++i) {
                changedNotes.push_back(static_cast<int>(i));
            }
        }
    }
    if (from.root != to.root) {
        next.root = to.root;
    }
    if (from.customName != to.customName) {
        next.customName = to.customName;
    }
    if (from.selectedPreset != to.selectedPreset) {
        next.selectedPreset = to.selectedPreset;
    }
    if (from.libraryTuning != to.libraryTuning) {
        next.libraryTuning = to.libraryTuning;
    }
    if (from.degrees != to.degrees) {
        next.degrees = to.degrees;
    }
    applyingStep_ = true;
    setTuning(std::move(next));
    // A step that sent sends again, now, if Live MIDI is on and the instrument can be sent to.
    if (liveSends(sends) == StepSends::ChangedNotes) {
        for (const int note : changedNotes) {
            sendThrottled(note);
        }
    } else if (liveSends(sends) == StepSends::WholeScale) {
        sendScaleToInstrument();
    }
    applyingStep_ = false;
}

}  // namespace velqora
