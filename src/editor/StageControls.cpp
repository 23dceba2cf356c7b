#include "editor/StageControls.h"

#include <QTimer>

#include "editor/ContentView.h"
#include "editor/LiveDifference.h"
#include "editor/SessionKeeper.h"
#include "midi/TuningMessage.h"

namespace velqora {

namespace {

BankWriter::RunLater writerTimer(ContentView& editor) {
    if (editor.environment().runLater) {
        return editor.environment().runLater;
    }
    // A precise timer: a coarse one may fire a little early, and the gap is a least time.
    return [&editor](std::chrono::milliseconds delay, std::function<void()> task) {
        QTimer::singleShot(delay, Qt::PreciseTimer, &editor, std::move(task));
    };
}

}  // namespace

StageControls::StageControls(ContentView& editor)
    : QObject(&editor),
      editor_(editor),
      store_(editor.dataFolder()),
      writer_(editor.midi(), store_, writerTimer(editor)),
      compare_(editor),
      midi_(&editor.midi()) {
    setObjectName(QStringLiteral("stageControls"));
    // Every note that reaches a user scale, whoever sent it: full sends, live edits, recalls,
    // undo, the bank writer.
    connect(&editor.midi(), &MIDIManager::userScaleNoteSent, this,
            [this](const std::string& instrument, int channel, int slot, int note, int cents,
                   const std::string& name) {
                store_.setNote({instrument, channel}, slot, note, cents, name, editor_.root());
            });
    editor.midi().setControlHandler(
        [bindings = &bindings_](MidiNoteEvent event) { return bindings->take(event); });
    connect(&bindings_, &MidiBindings::triggered, this, &StageControls::run);
    // The record's troubles are said where the program's other files' are.
    connect(&store_, &BankStore::fileNotice, this,
            [this](const std::string& text) { editor_.showFileNotice(text); });
    if (!store_.notice().empty()) {
        editor.showFileNotice(store_.notice());
    }
    connect(&bindings_, &MidiBindings::changed, this, &StageControls::followListening);
}

StageControls::~StageControls() {
    // A child of the editor, this may go after the editor's MIDI manager, and with it the
    // service that calls the handler.
    if (midi_) {
        // Waits for a control being matched now on the MIDI thread.
        midi_->setControlHandler({});
        midi_->setControlListening(false);
    }
}

const UserScaleBank& StageControls::currentBank() const {
    return store_.bank({editor_.selectedInstrument(), editor_.channel()});
}

void StageControls::followListening() {
    editor_.midi().setControlListening(bindings_.anyBound() || bindings_.learning().has_value());
}

void StageControls::recallMemory(int index) {
    editor_.loadMemory(index, [this] {
        const std::string& instrument = editor_.selectedInstrument();
        const std::vector<int>& values = editor_.values();
        if (tunesAllNotesAtOnce(instrument)) {
            sendLiveNotes(editor_, differingNotes(std::vector<int>{}, values));
            return;
        }
        const UserScaleBank& bank = currentBank();
        const int slot = editor_.slot();
        const std::optional<UserScale> held = slot >= 0 && static_cast<std::size_t>(slot) < bank.size()
                                                  ? bank[static_cast<std::size_t>(slot)]
                                                  : std::nullopt;
        sendLiveNotes(editor_, differingNotes(held, values));
    });
}

void StageControls::stepMemory(int direction) {
    const auto& memories = editor_.memorySlots();
    const int count = static_cast<int>(memories.size());
    for (int step = 1; step <= count; ++step) {
        const int index = ((editor_.selectedMemory() + direction * step) % count + count) % count;
        if (memories[static_cast<std::size_t>(index)]) {
            recallMemory(index);
            return;
        }
    }
}

void StageControls::run(int action) {
    if (action >= 0 && static_cast<std::size_t>(action) < memorySlotCount) {
        recallMemory(action);
    } else if (action == static_cast<int>(BoundAction::NextMemory)) {
        stepMemory(1);
    } else if (action == static_cast<int>(BoundAction::PreviousMemory)) {
        stepMemory(-1);
    } else if (action == static_cast<int>(BoundAction::Compare)) {
        compare_.toggle();
    }
}

StageControls& stageControls(ContentView& editor) {
    auto* controls =
        editor.findChild<StageControls*>(QStringLiteral("stageControls"), Qt::FindDirectChildrenOnly);
    if (controls == nullptr) {
        controls = new StageControls(editor);
    }
    return *controls;
}

void keepBindingsInSession(ContentView& editor, SessionKeeper& session) {
    MidiBindings* bindings = &stageControls(editor).bindings();
    session.addKey({"midiBindings", [bindings] { return bindings->toJson(); },
                    [bindings](const nlohmann::json& value) { bindings->fromJson(value); }});
    QObject::connect(bindings, &MidiBindings::changed, &session, [&session] { session.noteChange(); });
}

}  // namespace velqora
