// Importing and exporting Scala files through the editor, in real temporary folders.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "EditorHarness.h"
#include "editor/PresetName.h"
#include "model/FactoryPresets.h"
#include "support/ScalaSamples.h"

namespace velqora::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* meantone = meantoneScl;  // written as meanquar.scl

struct ScalaFolder {
    QTemporaryDir temp;
    fs::path path() const { return temp.path().toStdString(); }
    fs::path write(const std::string& name, const std::string& bytes) const {
        writeWholeFile(path() / name, bytes);
        return path() / name;
    }
};

// What an import may change, and what it must leave alone.
struct Snapshot {
    std::vector<int> values;
    int root;
    int transpose;
    std::string customName;
    int selectedPreset;
    std::optional<int> editingNote;
    std::optional<std::vector<int>> loadedMemory;
    std::vector<TuningPreset> presets;

    explicit Snapshot(const ContentView& e)
        : values(e.values()),
          root(e.root()),
          transpose(e.transpose()),
          customName(e.customName()),
          selectedPreset(e.selectedPreset()),
          editingNote(e.editingNote()),
          loadedMemory(e.loadedMemorySnapshot()),
          presets(e.presets()) {}
    bool operator==(const Snapshot&) const = default;
};

TEST(ScalaCommands, ImportTakesTheTuningLikeALoadedPresetAndOffersTheDescriptionAsName) {
    EditorHarness editor;
    ScalaFolder folder;
    const fs::path scl = folder.write("meanquar.scl", meantone);
    const fs::path kbm = folder.write("d.kbm", mappingOnD);
    editor->loadPreset(3);
    editor->setTranspose(5);
    editor->onHold(4);
    editor->setShowSave(true);

    editor->importScala(scl, kbm);
    EXPECT_EQ(editor->values(), meantoneOnD);
    EXPECT_EQ(editor->root(), 2);
    EXPECT_EQ(editor->transpose(), 0);
    EXPECT_EQ(editor->customName(), meantoneDescription);
    EXPECT_EQ(editor->memoryMessage(), "Imported \u2068meanquar.scl\u2069");
    EXPECT_EQ(editor->selectedPreset(), 3);
    EXPECT_TRUE(editor->presetIsModified());
    EXPECT_EQ(editor->editingNote(), 4);
    EXPECT_TRUE(editor->showSave());
    EXPECT_FALSE(fs::exists(*editor.dataFolder())) << "an import writes no file";

    // Without a mapping the tonic is the current root.
    editor->setRoot(0);
    editor->importScala(scl, std::nullopt);
    EXPECT_EQ(editor->values(), meantoneOnC);
    EXPECT_EQ(editor->root(), 0);
}

TEST(ScalaCommands, ARefusedImportChangesNothingButTheMessage) {
    EditorHarness editor;
    ScalaFolder folder;
    const fs::path good = folder.write("meanquar.scl", meantone);
    const struct {
        fs::path scl;
        std::optional<fs::path> kbm;
        std::string message;
    } cases[] = {
        {folder.write("five.scl", "Five\n5\n200.\n400.\n700.\n900.\n2/1\n"), std::nullopt,
         "Import failed: the scale has 5 notes; without a keyboard mapping only scales of 12 notes, or of 7 "
         "on the white keys, can be imported"},
        {folder.write("wide.scl",
                      "Wide\n12\n100.\n200.\n300.\n400.\n630.\n600.\n700.\n800.\n900.\n1000.\n1100.\n2/1\n"),
         std::nullopt,
         "Import failed: Degree 5 is 130 cents from its equal-tempered note; the instrument allows "
         "\u221299\u2026+99 cents"},
        {folder.write("bad.scl", "Bad\n12\n100.0\nfifth\n"), std::nullopt,
         "Import failed: bad.scl, line 4: \u201Cfifth\u201D is not a pitch: cents have a period, ratios are "
         "a/b or "
         "a whole number"},
        {good, folder.write("seven.kbm", "7\n0\n127\n60\n69\n440\n7\n0\n1\n2\n3\n4\n5\n6\n"),
         "Import failed: the keyboard mapping's octave degree 7 is 696.578 cents, not an octave: a key would "
         "sound at more than one pitch"},
        {folder.path() / "gone.scl", std::nullopt, "Import failed: could not read gone.scl: no such file"},
    };
    editor->setCustomName("typed");
    editor->loadPreset(1);
    const Snapshot before(editor.editor());
    for (const auto& c : cases) {
        editor->importScala(c.scl, c.kbm);
        EXPECT_EQ(editor->memoryMessage(), c.message);
        EXPECT_TRUE(Snapshot(editor.editor()) == before) << c.message;
    }
}

TEST(ScalaCommands, ExportWritesBothFilesAndEveryFactoryPresetComesBack) {
    EditorHarness editor;
    ScalaFolder folder;
    const auto& presets = factoryPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        editor->loadPreset(static_cast<int>(i));
        const fs::path scl = folder.path() / ("preset" + std::to_string(i) + ".scl");
        editor->exportScala(scl);
        const std::string kbmName = "preset" + std::to_string(i) + ".kbm";
        EXPECT_EQ(editor->memoryMessage(),
                  "Exported \u2068" + scl.filename().string() + "\u2069 and \u2068" + kbmName + "\u2069");
        ASSERT_TRUE(fs::exists(folder.path() / kbmName));
        EXPECT_TRUE(readWholeFile(scl).starts_with("! " + scl.filename().string() + "\n" + presets[i].name +
                                                   "\n12\n"));

        // Somewhere else first, so the import has to bring everything back.
        editor->loadPreset(i == 0 ? 1 : 0);
        editor->setRoot(7);
        editor->importScala(scl, folder.path() / kbmName);
        EXPECT_EQ(editor->values(), presets[i].cents) << presets[i].name;
        EXPECT_EQ(editor->root(), presets[i].root) << presets[i].name;
        EXPECT_EQ(editor->customName(), presets[i].name);
    }
}

TEST(ScalaCommands, ExportNamesTheTuningAndTheFilesAsTheUserMeans) {
    EditorHarness editor;
    ScalaFolder folder;
    const fs::path scl = folder.write("meanquar.scl", meantone);
    const auto description = [&](const fs::path& file) {
        const std::string text = readWholeFile(file);
        const auto start = text.find('\n') + 1;
        return text.substr(start, text.find('\n', start) - start);
    };

    // An imported tuning is called by its description, a loaded preset by its name.
    editor->importScala(scl, std::nullopt);
    editor->exportScala(folder.path() / "out.scl");
    EXPECT_EQ(description(folder.path() / "out.scl"), meantoneDescription);
    editor->loadPreset(2);
    editor->exportScala(folder.path() / "out.scl");
    EXPECT_EQ(description(folder.path() / "out.scl"), "Rast");
    // A changed preset is no longer the preset, nor the scale imported before it: it has no
    // name until the user gives it one (as the save sheet does).
    editor->setTuningSlider(4, -12);
    editor->exportScala(folder.path() / "out.scl");
    EXPECT_EQ(description(folder.path() / "out.scl"), "");
    editor->setCustomName("Rast, my way");
    editor->exportScala(folder.path() / "out.scl");
    EXPECT_EQ(description(folder.path() / "out.scl"), "Rast, my way");

    // ".scl" is added when the name lacks it, in any letter case it is kept.
    editor->exportScala(folder.path() / "plain");
    EXPECT_TRUE(fs::exists(folder.path() / "plain.scl"));
    EXPECT_TRUE(fs::exists(folder.path() / "plain.kbm"));
    EXPECT_EQ(editor->memoryMessage(), "Exported \u2068plain.scl\u2069 and \u2068plain.kbm\u2069");
    editor->exportScala(folder.path() / "LOUD.SCL");
    EXPECT_TRUE(fs::exists(folder.path() / "LOUD.SCL"));
    EXPECT_TRUE(fs::exists(folder.path() / "LOUD.kbm"));
    editor->exportScala(folder.path() / "mapping.kbm");
    EXPECT_EQ(editor->memoryMessage(),
              "Exported \u2068mapping.kbm.scl\u2069 and \u2068mapping.kbm.kbm\u2069");

    // A folder that cannot exist: the message says so and nothing is half written.
    const fs::path blocker = folder.write("blocker", "a file");
    editor->exportScala(blocker / "x.scl");
    EXPECT_TRUE(editor->memoryMessage().starts_with("Export failed: \u2068x.scl\u2069: "))
        << editor->memoryMessage();
    EXPECT_EQ(readWholeFile(blocker), "a file");
}

TEST(TunCommands, ExportWritesAllNotesFromTheMtsReferenceAndSaysWhere) {
    EditorHarness editor;
    ScalaFolder folder;
    editor->loadPreset(1);  // Bayati
    editor->setMtsSettings({MtsFormat::bulkDump, 0x7F, 0, 442.0, true});
    const auto noteLine = [](const std::string& text, const std::string& section, int key) {
        const auto at = text.find("note " + std::to_string(key) + "=", text.find(section));
        return text.substr(at, text.find('\n', at) - at);
    };
    struct Case {
        const char* given;
        const char* written;
    };
    for (const Case c : {Case{"bayati.tun", "bayati.tun"}, Case{"plain", "plain.tun"},
                         Case{"LOUD.TUN", "LOUD.TUN"}, Case{"scale.scl", "scale.scl.tun"}}) {
        SCOPED_TRACE(c.given);
        editor->exportTun(folder.path() / c.given);
        EXPECT_EQ(editor->memoryMessage(), std::string("Exported \u2068") + c.written + "\u2069");
        const std::string text = readWholeFile(folder.path() / c.written);
        EXPECT_TRUE(text.starts_with("; Bayati\n")) << text.substr(0, 40);
        // Bayati's D (key 62) is 50 cents low and its E 25; A4 = 442 Hz adds 7.85 cents to both.
        EXPECT_EQ(noteLine(text, "[Tuning]", 62), "note 62=6158");
        EXPECT_EQ(noteLine(text, "[Exact Tuning]", 62), "note 62=6157.851415");
        EXPECT_EQ(noteLine(text, "[Exact Tuning]", 64), "note 64=6382.851415");
    }

    const fs::path blocker = folder.write("blocker", "a file");
    editor->exportTun(blocker / "x.tun");
    EXPECT_TRUE(editor->memoryMessage().starts_with("Export failed: \u2068x.tun\u2069: "))
        << editor->memoryMessage();
    EXPECT_EQ(readWholeFile(blocker), "a file");
}

TEST(PresetName, ADescriptionIsCutWhereTheSaveSheetFieldEnds) {
    EXPECT_EQ(presetNameFitting("  as it is  "), "  as it is  ");
    const std::string fits(maxPresetNameLength, 'a');
    EXPECT_EQ(presetNameFitting(fits), fits);
    EXPECT_EQ(presetNameFitting(fits + "b"), fits);
    // A letter with its combining accent straddling the limit goes whole.
    const std::string before(maxPresetNameLength - 1, 'a');
    EXPECT_EQ(presetNameFitting(before + "e\u0301z"), before);
    // A character outside the BMP counts two code units, as in the field.
    EXPECT_EQ(presetNameFitting(before + "\U0001F3B5"), before);
}

TEST(ScalaCommands, FileNamesInMessagesCannotReorderTheWordsAroundThem) {
    // "evil" after a right-to-left override reads "live"; the isolates keep " and " between
    // the two names and the override inside each.
    EditorHarness editor;
    ScalaFolder folder;
    editor->exportScala(folder.path() / "\u202Eevil.scl");
    EXPECT_EQ(editor->memoryMessage(), "Exported \u2068\u202Eevil.scl\u2069 and \u2068\u202Eevil.kbm\u2069");
    editor->importScala(folder.path() / "\u202Eevil.scl", folder.path() / "\u202Eevil.kbm");
    EXPECT_EQ(editor->memoryMessage(), "Imported \u2068\u202Eevil.scl\u2069");
}

}  // namespace
}  // namespace velqora::test
