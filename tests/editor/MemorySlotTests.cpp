// The eight memory slots, followed step by step in memory and in user-memories.json.
#include <gtest/gtest.h>

#include "EditorHarness.h"
#include "editor/MemoryName.h"

namespace velqora::test {
namespace {

// After every step the file holds exactly the eight slots the editor shows.
void expectFileMatches(EditorHarness& editor) {
    // The file is read back from disk here, not taken from the editor's state. A failed ASSERT
    // returns from this helper alone, so the calling test carries on with its next step.
    const auto onDisk = memoriesOnDisk(*editor.dataFolder());
    ASSERT_TRUE(onDisk.has_value());
    ASSERT_EQ(onDisk->size(), memorySlotCount);
    for (std::size_t i = 0; i < memorySlotCount; ++i) {
        EXPECT_EQ((*onDisk)[i], editor->memorySlots()[i]) << i;
    }
}

// One editor runs through the whole test, so each step starts from the tuning, root and selected
// slot that earlier steps left. Slots are indexed from 0 and shown from 1: index 4 is "Slot 05".
TEST(MemorySlots, SaveLoadNameAndDeleteAreStoredAtOnce) {
    EditorHarness editor;
    editor->setLiveEnabled(false);
    editor->setTuningSlider(4, -50);
    editor->setRoot(2);

    // A fresh save names the slot after its number.
    editor->saveMemory();
    ASSERT_TRUE(editor->memorySlots()[0].has_value());
    // A copy, because the slot is overwritten and renamed further down and its id is still
    // compared with this one.
    const TuningPreset first = *editor->memorySlots()[0];
    EXPECT_EQ(first.name, "Memory 01");
    EXPECT_EQ(first.maqam, "User");
    EXPECT_EQ(first.root, 2);
    EXPECT_EQ(first.cents, editor->values());
    EXPECT_FALSE(first.id.isNull());
    EXPECT_EQ(editor->memoryMessage(), "Saved slot 01");
    EXPECT_FALSE(editor->memoryIsModified());
    expectFileMatches(editor);

    // The warning follows the notes and the root.
    editor->setTuningSlider(4, -49);
    // One cent away from the saved -50 is enough, and going back to -50 clears the warning: it
    // depends on the values, not on whether something was edited.
    EXPECT_TRUE(editor->memoryIsModified());
    editor->setTuningSlider(4, -50);
    EXPECT_FALSE(editor->memoryIsModified());
    editor->setRoot(3);
    EXPECT_TRUE(editor->memoryIsModified());

    // Overwriting keeps id and name, takes the new tuning.
    editor->setTuningSlider(0, 7);
    editor->saveMemory();
    EXPECT_EQ(editor->memorySlots()[0]->id, first.id);
    EXPECT_EQ(editor->memorySlots()[0]->name, "Memory 01");
    EXPECT_EQ(editor->memorySlots()[0]->root, 3);
    EXPECT_EQ(editor->memorySlots()[0]->cents[0], 7);
    expectFileMatches(editor);

    // An empty slot is selected but loads nothing.
    const auto tuning = editor->values();
    editor->loadMemory(4);
    EXPECT_EQ(editor->selectedMemory(), 4);
    EXPECT_EQ(editor->memoryMessage(), "Slot 05 is empty");
    EXPECT_EQ(editor->values(), tuning);
    EXPECT_FALSE(editor->loadedMemorySnapshot().has_value());
    // With no snapshot loaded there is nothing to differ from, so the warning stays off whatever
    // the keyboard holds.
    EXPECT_FALSE(editor->memoryIsModified());
    // The valid indexes are 0 to 7; a call just past either end leaves slot 4 selected.
    for (int outside : {-1, 8}) {
        editor->loadMemory(outside);
    }
    EXPECT_EQ(editor->selectedMemory(), 4);

    // Loading a filled slot takes its tuning and root and clears the pending transpose.
    editor->setTranspose(5);
    // The overwrite stored 7 for C, so moving C to 0 first makes the load show in the values.
    editor->setTuningSlider(0, 0);
    editor->loadMemory(0);
    EXPECT_EQ(editor->values(), editor->memorySlots()[0]->cents);
    EXPECT_EQ(editor->root(), 3);
    EXPECT_EQ(editor->transpose(), 0);
    // U+2068 and U+2069 isolate the name, so right-to-left text typed by the user cannot reorder
    // the words of the message.
    EXPECT_EQ(editor->memoryMessage(), "Loaded \u2068Memory 01\u2069");
    editor->loadPreset(1);  // a built-in preset differs from the slot
    EXPECT_TRUE(editor->memoryIsModified());

    // Naming an empty slot stores the editor's tuning under the name, after trimming.
    editor->loadMemory(5);
    editor->requestRenameMemory();
    EXPECT_EQ(editor->memoryName(), "Memory 06");
    EXPECT_TRUE(editor->showRenameMemory());
    // Nothing is left of this name after trimming, so the rename is refused: the sheet stays open
    // for another try and the slot stays empty.
    editor->setMemoryName(" \t\n ");
    editor->renameSelectedMemory();
    EXPECT_TRUE(editor->showRenameMemory());
    EXPECT_FALSE(editor->memorySlots()[5].has_value());
    EXPECT_EQ(editor->memoryMessage(), "Slot 06 is empty");
    editor->setMemoryName("  Hijaz on A\n");
    editor->renameSelectedMemory();
    ASSERT_TRUE(editor->memorySlots()[5].has_value());
    EXPECT_EQ(editor->memorySlots()[5]->name, "Hijaz on A");
    EXPECT_EQ(editor->memorySlots()[5]->cents, editor->values());
    EXPECT_NE(editor->memorySlots()[5]->id, first.id);
    EXPECT_EQ(editor->memoryMessage(), "Named \u2068Hijaz on A\u2069");
    EXPECT_FALSE(editor->showRenameMemory());
    EXPECT_FALSE(editor->memoryIsModified());
    expectFileMatches(editor);

    // Renaming a filled slot changes only the name; the snapshot is the slot, not the keyboard.
    editor->loadMemory(0);
    editor->setTuningSlider(11, 33);
    editor->requestRenameMemory();
    EXPECT_EQ(editor->memoryName(), "Memory 01");
    editor->setMemoryName(std::string(40, 'x'));
    editor->renameSelectedMemory();
    EXPECT_EQ(editor->memorySlots()[0]->name, std::string(32, 'x'));
    EXPECT_EQ(editor->memorySlots()[0]->id, first.id);
    // The 33 set on the keyboard after loading stays out of the slot, which is also why the
    // warning is still on after the rename.
    EXPECT_NE(editor->memorySlots()[0]->cents[11], 33);
    EXPECT_TRUE(editor->memoryIsModified());
    expectFileMatches(editor);

    // Deleting empties the slot and leaves the keyboard alone.
    editor->loadMemory(5);
    const auto keyboard = editor->values();
    // The request just raises the confirmation; deleteSelectedMemory() empties the slot.
    editor->requestDeleteMemory();
    EXPECT_TRUE(editor->showDeleteMemory());
    editor->deleteSelectedMemory();
    EXPECT_FALSE(editor->memorySlots()[5].has_value());
    EXPECT_EQ(editor->memoryMessage(), "Deleted slot 06");
    EXPECT_FALSE(editor->loadedMemorySnapshot().has_value());
    EXPECT_FALSE(editor->loadedMemoryRoot().has_value());
    EXPECT_EQ(editor->values(), keyboard);
    EXPECT_EQ(editor->selectedMemory(), 5);
    expectFileMatches(editor);
}

TEST(MemorySlots, NamesKeepWholeGraphemesAtTheLengthLimit) {
    // Four emoji held together by three zero-width joiners: seven code points but one grapheme, so
    // after 31 letters it is the 32nd character and still fits whole.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const std::string greekFlag = "\U0001F1EC\U0001F1F7";
    const std::string marked = "e\u0301\u0323";  // e with two combining marks
    const std::string a31(31, 'a');
    struct Case {
        const char* what;
        std::string typed;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"family emoji as the 32nd character", a31 + family + "b", a31 + family},
        {"family emoji as the 33rd character", a31 + "b" + family, a31 + "b"},
        {"two flags, the second one past the limit", a31 + greekFlag + greekFlag, a31 + greekFlag},
        {"combining marks stay with their letter", a31 + marked + marked, a31 + marked},
        {"Unicode spaces and line breaks trimmed", "\u3000\u2028 Rast \u00A0\r\n", "Rast"},
        {"inner spaces kept", "  Nahawand  on  C ", "Nahawand  on  C"},
    };
    for (const auto& c : cases) {
        // A fresh editor starts with slot 0 selected and empty, so naming it stores a new memory
        // there without a loadMemory() call.
        EditorHarness editor;
        editor->setMemoryName(c.typed);
        editor->renameSelectedMemory();
        ASSERT_TRUE(editor->memorySlots()[0].has_value()) << c.what;
        EXPECT_EQ(editor->memorySlots()[0]->name, c.stored) << c.what;
        EXPECT_EQ(editor->memoryMessage(), "Named \u2068" + c.stored + "\u2069") << c.what;
        expectFileMatches(editor);
    }
}

TEST(MemorySlots, UnwritableFolderReportsTheFailureButKeepsTheSlots) {
    EditorHarness editor(EditorHarness::Midi::Offline, EditorHarness::DataFolder::BlockedByFile);
    // The order matters: save fills slot 0, rename works on it and delete empties it. Each step
    // changes the slots in memory although its write to disk fails.
    const std::vector<std::pair<const char*, std::function<void(ContentView&)>>> steps = {
        {"save", [](ContentView& e) { e.saveMemory(); }},
        {"rename",
         [](ContentView& e) {
             e.setMemoryName("Kept");
             e.renameSelectedMemory();
         }},
        {"delete", [](ContentView& e) { e.deleteSelectedMemory(); }},
    };
    for (const auto& [what, step] : steps) {
        step(editor.editor());
        EXPECT_TRUE(editor->memoryMessage().starts_with("Save failed: "))
            << what << ": " << editor->memoryMessage();
    }
    EXPECT_FALSE(editor->memorySlots()[0].has_value());
    // Saving once more shows a filled slot surviving a failed write, which the empty slot after
    // the delete could not show.
    editor->saveMemory();
    EXPECT_TRUE(editor->memorySlots()[0].has_value());
}

}  // namespace
}  // namespace velqora::test
