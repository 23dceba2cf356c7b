// Preset selection, transposition, the refusal texts and the about-to-support hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorHarness.h"
#include "model/FactoryPresets.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;

TEST(EditorState, StartsWithTheFactoryListAndItsFirstTuning) {
    EditorHarness editor;
    EXPECT_EQ(editor->presets(), factoryPresets());
    EXPECT_EQ(editor->values(), std::vector<int>(12, 0));
    EXPECT_EQ(editor->root(), 0);
    EXPECT_EQ(editor->selectedInstrument(), "Kronos 3");
    EXPECT_TRUE(editor->liveEnabled());
    EXPECT_FALSE(editor->lastLiveSend().has_value());
    EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.");
    EXPECT_FALSE(editor->presetIsModified());
    EXPECT_FALSE(editor->memoryIsModified());
}

// The three values set here are the ones a new editor already has, so a setter that skipped equal
// values would leave the list short. setTuning() follows the opposite rule and stays silent about
// parts that do not change.
TEST(EditorState, EverySetterNotifiesEvenWithTheSameValue) {
    EditorHarness editor;
    std::vector<ContentView::Field> seen;
    QObject::connect(&editor.editor(), &ContentView::changed,
                     [&](ContentView::Field field) { seen.push_back(field); });
    editor->setRoot(0);
    editor->setLiveEnabled(true);
    editor->setSelectedInstrument("Kronos 3");
    EXPECT_EQ(seen, (std::vector{ContentView::Field::Root, ContentView::Field::LiveEnabled,
                                 ContentView::Field::SelectedInstrument}));
}

TEST(EditorState, TheTuningIsTakenWholeAndOnlyItsChangedPartsNotify) {
    EditorHarness editor;
    const auto& presets = editor->presets();
    ASSERT_GE(presets.size(), 2u);
    editor->loadPreset(1);
    editor->setCustomName("Mine");
    const TuningState loaded = editor->tuning();
    EXPECT_EQ(
        loaded,
        (TuningState{
            .values = presets[1].cents, .root = presets[1].root, .customName = "Mine", .selectedPreset = 1}));

    std::vector<ContentView::Field> seen;
    QObject::connect(&editor.editor(), &ContentView::changed,
                     [&](ContentView::Field field) { seen.push_back(field); });
    TuningState other = loaded;
    // Only the values and the name differ from the loaded state. Root and selected preset stay
    // equal, so exactly two notifications are due, values first.
    other.values.at(3) += 7;
    other.customName.clear();
    editor->setTuning(other);
    EXPECT_EQ(editor->tuning(), other);
    EXPECT_EQ(editor->values(), other.values);
    EXPECT_EQ(editor->customName(), "");
    EXPECT_EQ(seen, (std::vector{ContentView::Field::Values, ContentView::Field::CustomName}));

    seen.clear();
    editor->setTuning(other);
    EXPECT_TRUE(seen.empty());
    editor->setTuning(loaded);
    EXPECT_EQ(editor->tuning(), loaded);
    // The custom name "Mine" is back at this point, yet the tuning counts as unmodified: the
    // comparison with the preset looks at cents and root, not at the name.
    EXPECT_FALSE(editor->presetIsModified());
}

TEST(EditorState, LoadPresetTakesTuningAndRootAndClearsTranspose) {
    EditorHarness editor;
    const auto& presets = editor->presets();
    ASSERT_GE(presets.size(), 2u);
    const int last = static_cast<int>(presets.size()) - 1;

    // A pending transposition has to be there before the load, or the check for 0 below would pass
    // without the load clearing anything.
    editor->setTranspose(3);
    editor->loadPreset(last);
    EXPECT_EQ(editor->selectedPreset(), last);
    EXPECT_EQ(editor->values(), presets[static_cast<std::size_t>(last)].cents);
    EXPECT_EQ(editor->root(), presets[static_cast<std::size_t>(last)].root);
    EXPECT_EQ(editor->transpose(), 0);
    EXPECT_FALSE(editor->presetIsModified());

    // Out of range: nothing changes.
    for (int index : {-1, static_cast<int>(presets.size())}) {
        editor->loadPreset(index);
        EXPECT_EQ(editor->selectedPreset(), last) << index;
    }

    // The root alone makes the tuning differ from the preset, and back again.
    const int root = editor->root();
    // The modulo keeps the changed root within 0 to 11 even when the preset's root is 11.
    editor->setRoot((root + 1) % 12);
    EXPECT_TRUE(editor->presetIsModified());
    editor->setRoot(root);
    EXPECT_FALSE(editor->presetIsModified());

    // Picking another preset without loading it compares against that one.
    editor->setSelectedPreset(0);
    // The expected result is computed from the list, since the loaded preset may happen to have
    // the same cents and root as preset 0.
    EXPECT_EQ(editor->presetIsModified(), presets[0].cents != editor->values() || presets[0].root != root);
    editor->setSelectedPreset(99);
    EXPECT_FALSE(editor->presetIsModified());
}

// A value at note n moves to (n + semitones) modulo 12, and the root moves the same way. Three up
// takes note 11 to 14, which wraps to 2; five down takes note 4 to -1, which has to become 11. The
// C++ remainder of -1 by 12 is -1, so negative results need lifting into 0 to 11 before they can
// serve as an index.
TEST(EditorState, TranspositionRotatesTuningAndRootByMathematicalModulo) {
    std::vector<int> eAndBFlat(12, 0);
    eAndBFlat[4] = -50;
    eAndBFlat[11] = -50;
    // Builds a scale of twelve zeros with just the listed notes set, so each expected result shows
    // only where the non-zero values land.
    auto only = [](std::initializer_list<std::pair<int, int>> entries) {
        std::vector<int> cents(12, 0);
        for (auto [note, value] : entries) {
            cents[static_cast<std::size_t>(note)] = value;
        }
        return cents;
    };
    struct Case {
        const char* what;
        std::vector<int> values;
        int root;
        int semitones;
        std::vector<int> expectedValues;
        int expectedRoot;
    };
    // The huge cases need root and semitones reduced before they are added, because their plain
    // sum would overflow int. 2'147'483'647 leaves 7 modulo 12, so the value at note 0 moves to 7
    // and the root becomes 7 + 7 = 14, that is 2. For 2'000'000'000 the remainder is 8, and 8 + 5
    // = 13 gives root 1.
    const std::vector<Case> cases = {
        {"up a minor third", eAndBFlat, 2, 3, only({{7, -50}, {2, -50}}), 5},
        {"down a fourth", eAndBFlat, 2, -5, only({{11, -50}, {6, -50}}), 9},
        {"up an octave", eAndBFlat, 2, 12, eAndBFlat, 2},
        {"down an octave", eAndBFlat, 2, -12, eAndBFlat, 2},
        {"B moves to C", only({{11, -30}}), 11, 1, only({{0, -30}}), 0},
        {"negative stored root", only({{0, 10}}), -7, 1, only({{1, 10}}), 6},
        {"huge stored root", only({{0, 10}}), 2'000'000'000, 5, only({{5, 10}}), 1},
        {"huge root, huge pending transpose", only({{0, 10}}), 2'147'483'647, 2'147'483'647, only({{7, 10}}),
         2},
    };
    for (const auto& c : cases) {
        // Each case gets its own editor, so no tuning, root or pending transposition carries over
        // from the case before.
        EditorHarness editor;
        for (int note = 0; note < 12; ++note) {
            editor->setTuningSlider(note, c.values[static_cast<std::size_t>(note)]);
        }
        editor->setRoot(c.root);
        editor->setTranspose(c.semitones);
        editor->applyTranspose();
        EXPECT_EQ(editor->values(), c.expectedValues) << c.what;
        EXPECT_EQ(editor->root(), c.expectedRoot) << c.what;
        EXPECT_EQ(editor->transpose(), 0) << c.what;
    }
}

// The texts fix the order of the checks. A tap looks at the Live MIDI switch first, then at the
// instrument, then at the destination; a full tuning skips the switch. Instrument names must match
// exactly, so "nautilus" and plain "Kronos" are refused. The default harness offers no
// destinations, which is why even a supported instrument ends in a refusal.
TEST(EditorState, RefusalAndStatusTextsWhenNothingCanBeSent) {
    struct Case {
        const char* what;
        bool live;
        const char* instrument;
        std::function<void(ContentView&)> action;
        const char* status;
    };
    const auto tap = [](ContentView& e) { e.onTap(4); };
    const auto sendAll = [](ContentView& e) { e.sendFullTuning(); };
    const std::vector<Case> cases = {
        {"tap, Live MIDI off", false, "Kronos 3", tap, "Live MIDI is OFF"},
        {"tap, Kronos", true, "Kronos", tap, "Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS"},
        {"tap, lower case", true, "nautilus", tap,
         "Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS"},
        {"tap, off wins over unsupported", false, "Kronos", tap, "Live MIDI is OFF"},
        {"tap, no destination", true, "Kronos 2", tap, "Select a MIDI destination first."},
        {"full tuning, Kronos", true, "Kronos", sendAll,
         "Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending"},
        {"full tuning, lower case", false, "kronos 3", sendAll,
         "Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending"},
        {"full tuning ignores Live MIDI", false, "Nautilus", sendAll, "Select a MIDI destination first."},
    };
    for (const auto& c : cases) {
        EditorHarness editor;
        editor->setLiveEnabled(c.live);
        editor->setSelectedInstrument(c.instrument);
        c.action(editor.editor());
        EXPECT_EQ(editor->midi().status(), c.status) << c.what;
    }
}

// Every edit happens while Live MIDI is off, and turning it on afterwards must not catch up on
// them. An untouched "Ready" status, no recorded live send and an empty timer list together show
// that nothing was sent, refused or queued.
TEST(EditorState, EditsWithoutLiveMidiStoreSilently) {
    EditorHarness editor;
    editor->setLiveEnabled(false);
    editor->onHold(9);
    editor->noteEditorSliderMoved(12.4);
    editor->noteEditorDone();
    editor->setTuningSlider(2, -30.5);
    editor->resetScale();
    // This edit follows the reset on purpose: had it come earlier, the reset would have cleared
    // the 7 that is checked below.
    editor->setTuningSlider(3, 7);
    editor->setLiveEnabled(true);
    EXPECT_EQ(editor->midi().status(), "Ready");
    EXPECT_EQ(editor->values()[3], 7);
    EXPECT_FALSE(editor->lastLiveSend().has_value());
    EXPECT_EQ(editor.pendingTimers(), 0u);
}

TEST(EditorState, SliderValuesRoundHalvesAwayFromZeroAndIgnoreOutOfRangeNotes) {
    EditorHarness editor;
    editor->setLiveEnabled(false);
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and the result is limited to
    // -99 to 99. The 1e300 entries need that limit applied before the conversion, since turning a
    // double that does not fit into an int is undefined.
    const std::vector<std::pair<double, int>> cases = {{2.5, 3},   {-2.5, -3},   {2.49, 2},   {-0.4, 0},
                                                       {99.0, 99}, {-99.0, -99}, {1e300, 99}, {-1e300, -99}};
    for (auto [slider, cents] : cases) {
        editor->setTuningSlider(5, slider);
        EXPECT_EQ(editor->values()[5], cents) << slider;
        // The slider call of the note editor takes no note number, so a hold has to choose note 6
        // first. Both ways of editing must round alike.
        editor->onHold(6);
        editor->noteEditorSliderMoved(slider);
        EXPECT_EQ(editor->values()[6], cents) << slider;
    }
    const auto before = editor->values();
    // The numbers just below and just above the valid 0 to 11 must be ignored by every entry
    // point. The note editor therefore stays on note 6, where the loop above left it, though
    // onHold() is called with both.
    for (int note : {-1, 12}) {
        editor->setTuningSlider(note, 10);
        editor->updateLiveNote(note, true);
        editor->onTap(note);
        editor->onHold(note);
    }
    editor->setTuningSlider(0, std::nan(""));
    EXPECT_EQ(editor->values(), before);
    EXPECT_EQ(editor->editingNote(), 6);
}

TEST(EditorState, NoteEditorOpensOnHoldAndClosesWithoutSending) {
    EditorHarness editor;
    editor->setTuningSlider(7, 14);
    editor->onHold(7);
    EXPECT_EQ(editor->editingNote(), 7);
    // Opening the editor takes over the stored value of the note: 14 for note 7, and 0 for note 2,
    // which has not been touched.
    EXPECT_EQ(editor->editCents(), 14.0);
    editor->onHold(2);  // switches the open editor to another note
    EXPECT_EQ(editor->editingNote(), 2);
    EXPECT_EQ(editor->editCents(), 0.0);
    // A quick value is written to the tuning at once, without waiting for the editor to close, and
    // closing afterwards does not take it back.
    editor->noteEditorQuickValue(-25);
    EXPECT_EQ(editor->values()[2], -25);
    editor->noteEditorClosed();
    EXPECT_FALSE(editor->editingNote().has_value());
    EXPECT_EQ(editor->values()[2], -25);
}

TEST(EditorState, SupportSheetOpensAQuarterSecondAfterAboutCloses) {
    EditorHarness editor;
    editor->setShowAbout(true);
    editor->supportFromAbout();
    EXPECT_FALSE(editor->showAbout());
    EXPECT_FALSE(editor->showDonate());
    // One millisecond short of the 250 ms delay, then exactly on it. advance() also runs tasks due
    // at the very end of its step, so the final millisecond is enough.
    editor.advance(249ms);
    EXPECT_FALSE(editor->showDonate());
    editor.advance(1ms);
    EXPECT_TRUE(editor->showDonate());

    // The delayed step opens the sheet whatever happened meanwhile.
    editor->setShowDonate(false);
    editor->supportFromAbout();
    // Reopening the about sheet during the delay must not cancel the task that is already queued.
    editor->setShowAbout(true);
    editor.advance(250ms);
    EXPECT_TRUE(editor->showDonate());
}

}  // namespace
}  // namespace velqora::test
