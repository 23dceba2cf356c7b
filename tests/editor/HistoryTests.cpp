// Undo and redo of the tuning, with the bytes that Live MIDI sends for each over JACK.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "JackEditor.h"
#include "support/ScalaSamples.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;
using History = JackEditor;
using Messages = std::vector<JackReceiver::Message>;

std::string undoText(ContentView& editor) { return editor.history().undoText().toStdString(); }

// The calls between beginTuningGesture() and endTuningGesture() merge into one step, so a single
// undo goes from 30 straight back to 0 and not to 20. The redo returns to the final 30.
TEST_F(History, ADragIsOneStepAndItsUndoSendsTheRestoredNote) {
    editor->beginTuningGesture(3);
    for (int value : {10, 20, 30}) {
        editor.advance(10ms);
        editor->setTuningSlider(3, value);
    }
    editor->endTuningGesture();
    // Sends are paced, so some values of a quick drag are held back. This pause lets the last one
    // out, and the test then takes the number of messages from what arrived and does not assume
    // three.
    editor.advance(200ms);
    const std::size_t sentByDrag = arrivedOnceSent().size();
    ASSERT_GE(sentByDrag, 1u);
    EXPECT_EQ(editor->history().count(), 1);
    EXPECT_EQ(undoText(editor.editor()), "Edit D\u266F");

    editor->undo();
    EXPECT_EQ(editor->values()[3], 0);
    Messages expected = receiver.settle();
    // The undo's message may already be among those received, so the list is cut back to the
    // drag's part before the expected undo message is added.
    expected.resize(sentByDrag);
    expected.push_back(sent(3, 0));
    EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
    EXPECT_EQ(editor->midi().status(), "D\u266F +0\u00A2 sent \u2022 Scale 03");
    EXPECT_FALSE(editor->history().canUndo());

    // The pause outlasts the pacing interval, so the redo is sent at once and is not held back
    // behind the undo.
    editor.advance(100ms);
    editor->redo();
    EXPECT_EQ(editor->values()[3], 30);
    expected.push_back(sent(3, 30));
    EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle(), expected);
}

// Slider moves up to noteEditorDragEnded() form one step and the quick value a second, while
// closing with noteEditorDone() adds none. The first undo therefore goes from -25 to 30, and the
// second from 30 to 0.
TEST_F(History, ANoteEditorSessionFromPressToReleaseIsOneStep) {
    editor->onHold(7);
    for (double value : {10.0, 20.0, 30.0}) {
        editor.advance(10ms);
        editor->noteEditorSliderMoved(value);
    }
    editor->noteEditorDragEnded();
    editor.advance(10ms);
    editor->noteEditorQuickValue(-25);  // a quick value: a step of its own
    editor->noteEditorDone();
    EXPECT_EQ(editor->history().count(), 2);
    EXPECT_EQ(undoText(editor.editor()), "Edit G");
    editor.advance(200ms);
    const std::size_t sentBefore = arrivedOnceSent().size();

    editor->undo();
    EXPECT_EQ(editor->values()[7], 30);
    editor.advance(100ms);
    editor->undo();
    EXPECT_EQ(editor->values()[7], 0);
    const Messages arrived = receiver.waitForMessages(sentBefore + 2);
    // Only the last two messages are compared, because how many the drag itself produced depends
    // on the pacing.
    EXPECT_EQ(Messages(arrived.end() - 2, arrived.end()), (Messages{sent(7, 30), sent(7, 0)}));
}

TEST_F(History, UndoingAPresetLoadOrAnImportSendsNothing) {
    editor->setTuningSlider(1, 12);  // one message, and the first step
    editor.advance(100ms);
    ASSERT_EQ(receiver.waitForMessages(1).size(), 1u);
    // Taken before the load, so that undoing back to this point can be compared as a whole, with
    // root, name and selected preset as well as cents.
    const TuningState edited = editor->tuning();

    editor->loadPreset(2);
    EXPECT_EQ(undoText(editor.editor()), "Load Rast");
    QTemporaryDir folder;
    const std::filesystem::path scl = std::filesystem::path(folder.path().toStdString()) / "meanquar.scl";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the import reads it.
    std::ofstream(scl) << meantoneScl;
    ASSERT_TRUE(editor->importScala(scl, std::nullopt));
    EXPECT_EQ(undoText(editor.editor()), "Import meanquar.scl");
    EXPECT_EQ(editor->customName(), meantoneDescription);

    editor->undo();  // the import
    EXPECT_EQ(editor->values(), editor->presets()[2].cents);
    EXPECT_EQ(editor->customName(), "");
    editor->undo();  // the load
    EXPECT_EQ(editor->tuning(), edited);
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle().size(), 1u);  // neither undo sent anything

    editor->redo();
    editor->redo();
    EXPECT_EQ(editor->values(), meantoneOnC);
    EXPECT_EQ(editor->customName(), meantoneDescription);
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle().size(), 1u);
}

// Saving a preset chooses it as a step of its own; deleting presets moves every step's choice
// with the list, so undo and redo never choose a preset the user did not.
TEST_F(History, UndoAfterSavingAndDeletingPresetsChoosesWhatWasChosen) {
    editor->setLiveEnabled(false);
    const int rast = 2;
    const int builtIns = static_cast<int>(editor->presets().size());
    editor->loadPreset(rast);
    editor->setTuningSlider(4, -33);
    const TuningState edited = editor->tuning();
    editor->setCustomName("First");
    editor->saveCustomPreset();
    EXPECT_EQ(undoText(editor.editor()), "Save First");
    EXPECT_EQ(editor->selectedPreset(), builtIns);

    // The saved preset deleted: undo goes back to the choice before the save, Rast.
    ASSERT_TRUE(editor->deletePreset(builtIns));
    editor->undo();
    EXPECT_EQ(editor->selectedPreset(), rast);
    EXPECT_EQ(editor->values(), edited.values);
    editor->undo();  // the edit
    EXPECT_EQ(editor->selectedPreset(), rast);
    EXPECT_EQ(editor->values(), editor->presets()[rast].cents);

    // Two saved presets; the first deleted: the second's steps follow it down the list.
    editor->redo();
    editor->redo();  // the save again: its preset is gone, and the choice is where it stood
    editor->setCustomName("Second");
    editor->saveCustomPreset();
    editor->setTuningSlider(0, 9);
    editor->setCustomName("Third");
    editor->saveCustomPreset();
    const int third = static_cast<int>(editor->presets().size()) - 1;
    ASSERT_EQ(editor->presets()[static_cast<std::size_t>(third)].name, "Third");
    ASSERT_TRUE(editor->deletePreset(third - 1));
    EXPECT_EQ(editor->presets()[static_cast<std::size_t>(editor->selectedPreset())].name, "Third");
    editor->undo();  // saving Third
    editor->redo();
    EXPECT_EQ(editor->presets()[static_cast<std::size_t>(editor->selectedPreset())].name, "Third");
}

TEST_F(History, AResetsUndoSendsTheWholeRestoredScaleAndItsRedoTheZeros) {
    // Live MIDI stays off while the scale is set up, so the reset is the first thing to send and
    // the receiver's list starts with its twelve zeros.
    editor->setLiveEnabled(false);
    const std::vector<int> maqam = {0, -50, 0, 0, -25, 0, 0, 14, -14, 0, -99, 99};
    for (int note = 0; note < 12; ++note) {
        editor->setTuningSlider(note, maqam[static_cast<std::size_t>(note)]);
    }
    editor->setLiveEnabled(true);
    editor->resetScale();
    EXPECT_EQ(undoText(editor.editor()), "Reset Scale");
    Messages expected;
    for (int note = 0; note < 12; ++note) {
        expected.push_back(sent(note, 0));
    }
    ASSERT_EQ(receiver.waitForMessages(12), expected);

    editor->undo();
    for (int note = 0; note < 12; ++note) {
        expected.push_back(sent(note, maqam[static_cast<std::size_t>(note)]));
    }
    EXPECT_EQ(receiver.waitForMessages(24), expected);
    EXPECT_EQ(editor->values(), maqam);
    EXPECT_EQ(editor->midi().status(), "12 notes sent \u2022 Scale 03");

    // Steps made with Live MIDI off sent nothing, and their undo sends nothing.
    editor->undo();
    EXPECT_EQ(editor->values()[11], 0);
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle(), expected);

    // With Live MIDI off now, the reset's redo sends nothing either.
    editor->redo();
    editor->setLiveEnabled(false);
    editor->redo();
    EXPECT_EQ(editor->values(), std::vector<int>(12, 0));
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle(), expected);
}

// An undo obeys the same minimum distance between messages as an edit. Steps come back newest
// first, so notes 3, 2 and 1 return to 0 in that order.
TEST_F(History, UndoneLiveEditsKeepThePacing) {
    for (int step = 1; step <= 3; ++step) {
        editor.advance(100ms);
        editor->setTuningSlider(step, 10 * step);  // three steps, each sent at once
    }
    editor.advance(100ms);
    ASSERT_EQ(receiver.waitForMessages(3).size(), 3u);
    // The times noted for the three edits are dropped, so the gaps measured below are those
    // between the undos alone.
    statusTimes.clear();
    editor->undo();
    editor->undo();
    editor->undo();  // within the same instant: the second and third wait their turn
    editor.advance(200ms);
    const Messages arrived = receiver.waitForMessages(6);
    EXPECT_EQ(Messages(arrived.begin() + 3, arrived.end()), (Messages{sent(3, 0), sent(2, 0), sent(1, 0)}));
    ASSERT_EQ(statusTimes.size(), 3u);
    for (std::size_t i = 1; i < statusTimes.size(); ++i) {
        EXPECT_GE(statusTimes[i] - statusTimes[i - 1], 45ms) << i;
    }
}

TEST_F(History, KeepsAtLeastTwoHundredSteps) {
    editor->setLiveEnabled(false);
    const std::vector<int> start = editor->values();
    for (int step = 1; step <= 250; ++step) {
        // Every call has to be a real change to count as a step. The value runs from -99 to 99:
        // step 1 gives -98, step 198 gives 99 and step 199 starts again at -99. The same note
        // returns after twelve steps with a different value, so none of the 250 repeats what is
        // stored.
        editor->setTuningSlider(step % 12, (step % 199) - 99);
    }
    EXPECT_EQ(editor->history().count(), 250);
    while (editor->history().canUndo()) {
        editor->undo();
    }
    EXPECT_EQ(editor->values(), start);
    EXPECT_EQ(editor->history().index(), 0);
}

}  // namespace
}  // namespace velqora::test
