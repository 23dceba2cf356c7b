#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "editor/BankPlan.h"
#include "editor/BankStore.h"
#include "editor/BankWriter.h"
#include "editor/CompareState.h"
#include "editor/MidiBindings.h"
#include "midi/MIDIManager.h"

namespace velqora {

class ContentView;
class SessionKeeper;

// What a player uses on stage, beside the editor: the record of the instrument's user scales
// and the writer that fills them, COMPARE, and the pedals, pads and keys bound to memories.
// One per editor, made the first time it is asked for (stageControls) and kept with it.
class StageControls : public QObject {
    Q_OBJECT
  public:
    explicit StageControls(ContentView& editor);
    ~StageControls() override;

    BankStore& bankStore() { return store_; }
    BankWriter& bankWriter() { return writer_; }
    BankPlan& bankPlan() { return plan_; }
    CompareState& compare() { return compare_; }
    MidiBindings& bindings() { return bindings_; }
    // The bank of the instrument and channel chosen now.
    const UserScaleBank& currentBank() const;

    // Loads memory `index` and, as Live MIDI does, sends it into the current slot (or as the
    // MIDI Tuning Standard), only the notes that differ from what the slot is known to hold.
    void recallMemory(int index);
    // The next or previous filled memory after the selected one, round the eight.
    void stepMemory(int direction);
    // What a bound control sets off.
    void run(int action);

  private:
    void followListening();

    ContentView& editor_;
    BankStore store_;
    BankPlan plan_;
    BankWriter writer_;
    CompareState compare_;
    MidiBindings bindings_;
    QPointer<MIDIManager> midi_;
};

StageControls& stageControls(ContentView& editor);

// Keeps the MIDI bindings in the session ("midiBindings").
void keepBindingsInSession(ContentView& editor, SessionKeeper& session);

}  // namespace velqora
