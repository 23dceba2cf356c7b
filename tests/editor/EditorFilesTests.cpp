// The preset library and the memory slots on disk, in real temporary folders.
#include <gtest/gtest.h>

#include "EditorHarness.h"
#include "model/FactoryPresets.h"
#include "model/TuningFiles.h"

namespace velqora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TuningPreset preset(const std::string& name, int root, std::vector<int> cents) {
    return TuningPreset{newPresetId(), name, "Custom", root, std::move(cents)};
}

std::vector<fs::path> keptAside(const fs::path& folder, const std::string& fileName) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(fileName + ".damaged-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(EditorFiles, FirstRunReadsNothingAndCreatesNothing) {
    EditorHarness editor;
    ASSERT_EQ(editor->libraryURL(), libraryFilePath(*editor.dataFolder()));
    editor->loadLibrary();
    editor->restoreMemories();
    EXPECT_EQ(editor->presets(), factoryPresets());
    for (const auto& slot : editor->memorySlots()) {
        EXPECT_FALSE(slot.has_value());
    }
    EXPECT_FALSE(fs::exists(*editor.dataFolder()));
}

TEST(EditorFiles, LibraryWithPresetsReplacesTheListAndLoadsTheFirst) {
    EditorHarness editor;
    const std::vector<TuningPreset> stored = {preset("Mine", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                                              preset("Other", 0, std::vector<int>(12, -5))};
    writeWholeFile(libraryFilePath(*editor.dataFolder()), encodeLibrary(stored));
    editor->setSelectedPreset(3);
    editor->loadLibrary();
    EXPECT_EQ(editor->presets(), stored);
    EXPECT_EQ(editor->selectedPreset(), 0);
    EXPECT_EQ(editor->values(), stored[0].cents);
    EXPECT_EQ(editor->root(), 4);
    EXPECT_FALSE(editor->presetIsModified());
}

TEST(EditorFiles, EmptyLibraryKeepsTheFactoryList) {
    EditorHarness editor;
    writeWholeFile(libraryFilePath(*editor.dataFolder()), "[]");
    editor->loadLibrary();
    EXPECT_EQ(editor->presets(), factoryPresets());
}

TEST(EditorFiles, DamagedFilesAreMovedAsideIntactBeforeTheFirstSave) {
    struct Case {
        const char* what;
        fs::path (*file)(const fs::path&);
        std::string content;
        void (ContentView::*read)();
        void (ContentView::*save)();
    };
    const TuningPreset eleven = preset("Eleven", 0, std::vector<int>(11, 3));
    const std::vector<Case> cases = {
        {"library, not JSON", libraryFilePath, "[{\"id\":", &ContentView::loadLibrary,
         &ContentView::saveLibrary},
        {"memories, entry without a name", memoriesFilePath,
         R"([{"id":"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03","maqam":"User","root":0,"cents":[0,0,0,0,0,0,0,0,0,0,0,0]}])",
         &ContentView::restoreMemories, &ContentView::storeMemories},
        // Readable, but the only entry has eleven cents and would be lost with the next save.
        {"library, entry the editor cannot hold", libraryFilePath, encodeLibrary({eleven}),
         &ContentView::loadLibrary, &ContentView::saveLibrary},
        // Readable, but slot 1's entry has eleven cents and would be lost with the next save.
        {"memories, entry the slots cannot hold", memoriesFilePath,
         encodeMemories({eleven, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, std::nullopt}),
         &ContentView::restoreMemories, &ContentView::storeMemories},
    };
    for (const auto& c : cases) {
        EditorHarness editor;
        const fs::path file = c.file(*editor.dataFolder());
        writeWholeFile(file, c.content);
        (editor.editor().*c.read)();
        EXPECT_EQ(editor->presets(), factoryPresets()) << c.what;
        for (const auto& slot : editor->memorySlots()) {
            EXPECT_FALSE(slot.has_value()) << c.what;
        }
        EXPECT_EQ(readWholeFile(file), c.content) << c.what;  // nothing touched it at start

        (editor.editor().*c.save)();
        EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.") << c.what;
        const auto aside = keptAside(*editor.dataFolder(), file.filename().string());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(readWholeFile(aside[0]), c.content) << c.what;
        EXPECT_NE(readWholeFile(file), c.content) << c.what;

        // Only the first save moves a file aside; later ones simply replace the good file.
        (editor.editor().*c.save)();
        EXPECT_EQ(keptAside(*editor.dataFolder(), file.filename().string()).size(), 1u) << c.what;
    }
}

TEST(EditorFiles, SaveSheetAppendsSelectsAndWritesTheWholeLibrary) {
    EditorHarness editor;
    editor->setLiveEnabled(false);
    editor->setTuningSlider(1, -14);
    editor->setRoot(9);
    editor->setShowSave(true);
    editor->setCustomName("Saba on D");
    editor->cancelSave();
    EXPECT_FALSE(editor->showSave());
    EXPECT_EQ(editor->customName(), "Saba on D");  // shown again when the sheet reopens
    EXPECT_FALSE(libraryOnDisk(*editor.dataFolder()).has_value());

    const std::size_t before = editor->presets().size();
    struct Case {
        std::string typed;
        std::string stored;
    };
    for (const auto& c : {Case{"", "My Maqam"}, Case{"  ", "  "}, Case{"Saba on D", "Saba on D"}}) {
        editor->setShowSave(true);
        editor->setCustomName(c.typed);
        editor->saveCustomPreset();
        const TuningPreset& added = editor->presets().back();
        EXPECT_EQ(added.name, c.stored);
        EXPECT_EQ(added.maqam, "Custom");
        EXPECT_EQ(added.root, 9);
        EXPECT_EQ(added.cents, editor->values());
        EXPECT_FALSE(added.id.isNull());
        EXPECT_EQ(editor->selectedPreset(), static_cast<int>(editor->presets().size()) - 1);
        EXPECT_FALSE(editor->presetIsModified());
        EXPECT_EQ(editor->customName(), "");
        EXPECT_FALSE(editor->showSave());
        EXPECT_EQ(libraryOnDisk(*editor.dataFolder()), editor->presets());
    }
    EXPECT_EQ(editor->presets().size(), before + 3);
    EXPECT_NE(editor->presets()[before].id, editor->presets()[before + 1].id);

    EditorHarness next;
    writeWholeFile(libraryFilePath(*next.dataFolder()), readWholeFile(libraryFilePath(*editor.dataFolder())));
    next->loadLibrary();
    EXPECT_EQ(next->presets(), editor->presets());
}

TEST(EditorFiles, MemoriesFileFillsSlotsByTheSlotRules) {
    EditorHarness editor;
    std::vector<std::optional<TuningPreset>> entries(10);
    entries[0] = preset("First", 2, std::vector<int>(12, 1));
    entries[2] = preset("Eleven", 0, std::vector<int>(11, 1));
    entries[7] = preset("Eighth", -7, std::vector<int>(12, 150));  // only the length is checked
    entries[8] = preset("Ninth", 0, std::vector<int>(12, 9));
    std::string text = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) {
            text += ",";
        }
        text += entries[i] ? presetToJson(*entries[i]).dump() : "null";
    }
    writeWholeFile(memoriesFilePath(*editor.dataFolder()), text + "]");
    editor->restoreMemories();
    const auto& restored = editor->memorySlots();
    EXPECT_EQ(restored[0], entries[0]);
    EXPECT_FALSE(restored[2].has_value());
    EXPECT_EQ(restored[7], entries[7]);
    EXPECT_EQ(editor->selectedMemory(), 0);
    EXPECT_FALSE(editor->loadedMemorySnapshot().has_value());
    EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.");

    // A short file fills only the slots it holds.
    EditorHarness shortFile;
    writeWholeFile(memoriesFilePath(*shortFile.dataFolder()),
                   "[null," + presetToJson(*entries[0]).dump() + "]");
    shortFile->restoreMemories();
    EXPECT_EQ(shortFile->memorySlots()[1], entries[0]);
    for (std::size_t i = 2; i < memorySlotCount; ++i) {
        EXPECT_FALSE(shortFile->memorySlots()[i].has_value());
    }
}

TEST(EditorFiles, SavesThatCannotBeWrittenSayWhyAndKeepEverythingInMemory) {
    for (auto folder : {EditorHarness::DataFolder::BlockedByFile, EditorHarness::DataFolder::None}) {
        EditorHarness editor(EditorHarness::Midi::Offline, folder);
        editor->setLiveEnabled(false);
        editor->setTuningSlider(0, 20);
        editor->saveCustomPreset();
        EXPECT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();
        EXPECT_GT(editor->memoryMessage().size(), std::string("Save failed: ").size());
        EXPECT_EQ(editor->presets().back().name, "My Maqam");
        EXPECT_EQ(editor->selectedPreset(), static_cast<int>(editor->presets().size()) - 1);
        EXPECT_FALSE(editor->showSave());

        editor->saveMemory();
        EXPECT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();
        ASSERT_TRUE(editor->memorySlots()[0].has_value());
        EXPECT_EQ(editor->memorySlots()[0]->cents, editor->values());
    }
    EditorHarness none(EditorHarness::Midi::Offline, EditorHarness::DataFolder::None);
    EXPECT_FALSE(none->libraryURL().has_value());
    none->loadLibrary();
    none->restoreMemories();
    EXPECT_EQ(none->presets(), factoryPresets());
}

// A library save that failed leaves its text until a later one succeeds; then the memory
// area's own hint returns. A message of the memory slots is never the library's to replace.
TEST(EditorFiles, ASuccessfulLibrarySaveTakesBackItsEarlierFailure) {
    EditorHarness editor(EditorHarness::Midi::Offline, EditorHarness::DataFolder::BlockedByFile);
    editor->setLiveEnabled(false);
    editor->saveCustomPreset();
    ASSERT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();

    fs::remove(*editor.dataFolder());  // the folder can be made now
    editor->saveCustomPreset();
    EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.");
    EXPECT_EQ(libraryOnDisk(*editor.dataFolder()), editor->presets());

    editor->saveMemory();
    EXPECT_EQ(editor->memoryMessage(), "Saved slot 01");
    editor->saveCustomPreset();
    EXPECT_EQ(editor->memoryMessage(), "Saved slot 01");
}

// A save that failed is tried again every second, with what the editor holds by then, until
// the folder takes it: the library and the memory slots alike.
TEST(EditorFiles, AFailedSaveIsTriedAgainUntilTheFolderTakesIt) {
    EditorHarness editor(EditorHarness::Midi::Offline, EditorHarness::DataFolder::BlockedByFile);
    editor->setLiveEnabled(false);
    editor->saveCustomPreset();
    ASSERT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();
    editor->saveMemory();
    ASSERT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();
    // Still blocked: tried again, and said again.
    editor.advance(1000ms);
    EXPECT_TRUE(editor->memoryMessage().starts_with("Save failed: ")) << editor->memoryMessage();
    EXPECT_FALSE(fs::is_directory(*editor.dataFolder()));

    fs::remove(*editor.dataFolder());  // the folder can be made now
    editor->setTuningSlider(2, 33);    // changed meanwhile: the next try saves what is there then
    editor.advance(1000ms);
    EXPECT_EQ(libraryOnDisk(*editor.dataFolder()), editor->presets());
    const auto read = readMemoriesFile(memoriesFilePath(*editor.dataFolder()));
    ASSERT_EQ(read.state, FileState::Read);
    ASSERT_FALSE(read.value.empty());
    EXPECT_EQ(read.value[0], editor->memorySlots()[0]);
    editor.advance(5000ms);
    EXPECT_EQ(editor.pendingTimers(), 0u) << "nothing is tried once it is saved";
}

// A file that is there but was not read says so at start: the factory list alone would make
// the user think the presets are gone. The save that sets it aside takes the notice back.
TEST(EditorFiles, FilesLeftUnreadAtStartAreNamed) {
    const std::string latin1 = "[{\"id\":\"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03\",\"name\":\"Caf\xE9\"}]";
    const std::string eleven = encodeLibrary({preset("Eleven", 0, std::vector<int>(11, 3))});
    std::string deep(66, '[');
    deep.append(66, ']');
    struct Case {
        const char* what;
        std::optional<std::string> library, memories;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"library with a Latin-1 byte", latin1, std::nullopt,
         "presets.json could not be read (it is not JSON, or it holds an entry that is not a tuning); it is "
         "kept and will be set aside as presets.json.damaged-… at the next save"},
        {"library with an entry the editor cannot hold", eleven, std::nullopt,
         "presets.json could not be read (none of its presets has twelve notes); it is kept and will be set "
         "aside as presets.json.damaged-… at the next save"},
        {"library nested too deep", deep, std::nullopt,
         "presets.json could not be read (it is nested deeper than 64 levels); it is kept and will be set "
         "aside as presets.json.damaged-… at the next save"},
        {"memories not JSON", std::nullopt, "[nul",
         "user-memories.json could not be read (it is not JSON, or it holds an entry that is not a tuning); "
         "it is kept and will be set aside as user-memories.json.damaged-… at the next save"},
        {"memories a folder", std::nullopt, std::nullopt,
         "user-memories.json could not be read (it is not a file that can be read); it is kept and will be "
         "set aside as user-memories.json.damaged-… at the next save"},
        {"both", latin1, "[nul",
         "presets.json (it is not JSON, or it holds an entry that is not a tuning) and user-memories.json "
         "(it "
         "is not JSON, or it holds an entry that is not a tuning) could not be read; both are kept and will "
         "be set aside as .damaged-… files at the next save"},
        {"neither", encodeLibrary(factoryPresets()), "[]", "Choose a slot, then save your tuning."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorHarness editor;
        if (c.library) {
            writeWholeFile(libraryFilePath(*editor.dataFolder()), *c.library);
        }
        if (c.memories) {
            writeWholeFile(memoriesFilePath(*editor.dataFolder()), *c.memories);
        } else if (std::string_view(c.what) == "memories a folder") {
            fs::create_directories(memoriesFilePath(*editor.dataFolder()));
        }
        editor->loadLibrary();
        editor->restoreMemories();
        EXPECT_EQ(editor->memoryMessage(), c.message);
        EXPECT_EQ(editor->presets(), factoryPresets());
    }

    EditorHarness editor;
    writeWholeFile(libraryFilePath(*editor.dataFolder()), latin1);
    writeWholeFile(memoriesFilePath(*editor.dataFolder()), "[nul");
    editor->loadLibrary();
    editor->restoreMemories();
    editor->saveLibrary();
    EXPECT_EQ(editor->memoryMessage(),
              "user-memories.json could not be read (it is not JSON, or it holds an entry that is not a "
              "tuning); it is kept and will be set aside as user-memories.json.damaged-… at the next save");
    editor->storeMemories();
    EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.");
    EXPECT_EQ(keptAside(*editor.dataFolder(), "presets.json").size(), 1u);
    EXPECT_EQ(keptAside(*editor.dataFolder(), "user-memories.json").size(), 1u);
}

// A library too large for the reader would save and then load as the factory list next time:
// it is refused and the file on disk stays as it was.
TEST(EditorFiles, ALibraryTooLargeToReadBackIsNotWritten) {
    EditorHarness editor;
    editor->setLiveEnabled(false);
    editor->saveLibrary();
    const std::string before = readWholeFile(libraryFilePath(*editor.dataFolder()));

    editor->setCustomName(std::string(largestDataFile, 'x'));
    editor->saveCustomPreset();
    EXPECT_EQ(editor->memoryMessage(),
              "Save failed: presets.json would be larger than 256 MiB, too large to be read back");
    EXPECT_EQ(readWholeFile(libraryFilePath(*editor.dataFolder())), before);
}

}  // namespace
}  // namespace velqora::test
