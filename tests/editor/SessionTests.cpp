// The session kept in a real temporary folder: what is put back, when it is written, a
// damaged file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "EditorHarness.h"
#include "SessionOnDisk.h"
#include "editor/SessionKeeper.h"
#include "model/SessionFile.h"
#include "support/Eventually.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

// The value at `pointer` in the session on disk, null while there is none.
json onDisk(const fs::path& file, const char* pointer) {
    const json session = sessionOnDisk(file);
    const json::json_pointer at(pointer);
    return session.contains(at) ? session.at(at) : json();
}

const json keptSession = {
    {"tuning",
     {{"values", {0, -50, 0, 0, -25, 0, 0, 14, -14, 0, -99, 99}},
      {"root", 4},
      {"customName", "Evening"},
      {"selectedPreset", 2}}},
    {"instrument", "Nautilus"},
    {"slot", 5},
    {"memorySlot", 1},
    {"channel", 10},
    {"liveMidi", false},
    {"transpose", -3},
    {"mts",
     {{"format", "bulk"},
      {"device", 16},
      {"program", 5},
      {"a4", 442.5},
      {"liveEditsAsSingleNote", false},
      {"selectProgramChannel", 10}}},
    // A folder that is there on every machine.
    {"scalaFolder", fs::temp_directory_path().string()},
    {"destination", "somewhere:in"},
    {"window", {{"x", 10}, {"y", 20}, {"width", 1200}, {"height", 800}, {"maximized", false}}},
    {"laterKey", {{"kept", true}}},
};

TEST(Session, EveryChoiceComesBackAndUnknownMembersStay) {
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    writeWholeFile(file, keptSession.dump());
    {
        SessionKeeper keeper(editor.editor(), file);
        EXPECT_EQ(editor->tuning(), (TuningState{.values = {0, -50, 0, 0, -25, 0, 0, 14, -14, 0, -99, 99},
                                                 .root = 4,
                                                 .customName = "Evening",
                                                 .selectedPreset = 2}));
        EXPECT_EQ(editor->selectedInstrument(), "Nautilus");
        EXPECT_EQ(editor->slot(), 5);
        // Memory 02 is selected again, and only selected: the tuning is the session's, with
        // its own name, and ADVANCED stays collapsed as at every start.
        EXPECT_EQ(editor->selectedMemory(), 1);
        EXPECT_EQ(editor->exportDescription(), "Evening");
        EXPECT_FALSE(editor->showAdvanced());
        EXPECT_EQ(editor->channel(), 10);
        EXPECT_FALSE(editor->liveEnabled());
        EXPECT_EQ(editor->transpose(), -3);
        EXPECT_EQ(editor->mtsSettings(), (MtsSettings{MtsFormat::bulkDump, 16, 5, 442.5, false, 10}));
        EXPECT_EQ(editor->scalaFolder(), fs::temp_directory_path());
        EXPECT_EQ(editor->memoryMessage(), "Choose a slot, then save your tuning.");
        editor->setSlot(6);
    }
    // Written at the end; what this program does not know is written back as it was.
    json expected = keptSession;
    expected["slot"] = 6;
    EXPECT_EQ(sessionOnDisk(file), expected);
}

TEST(Session, ValuesItCannotUseLeaveTheirChoiceAtItsDefault) {
    struct Case {
        const char* key;
        json value;
    };
    const Case cases[] = {
        {"tuning", {{"values", {1, 2, 3}}, {"root", 0}}},
        {"tuning", {{"values", json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.5})}, {"root", 0}}},
        {"tuning", {{"values", std::vector<int>(12, 5)}, {"root", 12}}},
        {"tuning", "Rast"},
        {"instrument", "Kronos 4"},
        {"slot", 16},
        {"slot", "3"},
        {"memorySlot", 8},
        {"memorySlot", -1},
        {"memorySlot", "1"},
        {"channel", 0},
        {"channel", 17},
        {"liveMidi", 0},
        {"transpose", 13},
        {"transpose", 1.5},
        {"mts", "bulk"},
        {"mts",
         {{"format", "Bulk"}, {"device", 127}, {"program", 128}, {"a4", 399}, {"liveEditsAsSingleNote", 1}}},
        {"mts", {{"format", 3}, {"device", "16"}, {"program", -1}, {"a4", "442"}}},
        {"mts", {{"selectProgramChannel", 17}}},
        {"mts", {{"selectProgramChannel", "1"}}},
        {"scalaFolder", "/no/such/folder"},
        {"scalaFolder", "relative"},
        {"scalaFolder", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        EditorHarness editor;
        const TuningState defaults = editor->tuning();
        const fs::path file = sessionFileOf(editor);
        writeWholeFile(file, json{{c.key, c.value}}.dump());
        SessionKeeper keeper(editor.editor(), file);
        EXPECT_EQ(editor->tuning(), defaults);
        EXPECT_EQ(editor->selectedInstrument(), "Kronos 3");
        EXPECT_EQ(editor->slot(), 0);
        EXPECT_EQ(editor->selectedMemory(), 0);
        EXPECT_EQ(editor->channel(), 1);
        EXPECT_TRUE(editor->liveEnabled());
        EXPECT_EQ(editor->transpose(), 0);
        EXPECT_EQ(editor->mtsSettings(), MtsSettings{});
        EXPECT_EQ(editor->scalaFolder(), fs::path());
    }
    // A preset index the library does not have selects the first; the tuning itself is taken.
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    writeWholeFile(
        file,
        json{{"tuning", {{"values", std::vector<int>(12, 7)}, {"root", 1}, {"selectedPreset", 99}}}}.dump());
    SessionKeeper keeper(editor.editor(), file);
    EXPECT_EQ(editor->values(), std::vector<int>(12, 7));
    EXPECT_EQ(editor->selectedPreset(), 0);
}

TEST(Session, WrittenWithinASecondOfAChangeAndAtMostOnceASecond) {
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    SessionKeeper keeper(editor.editor(), file);
    EXPECT_FALSE(fs::exists(file));  // nothing changed yet: nothing written

    editor->setTuningSlider(3, 12);
    editor.advance(0ms);
    EXPECT_EQ(keeper.writes(), 1u);
    ASSERT_TRUE(eventually([&] { return onDisk(file, "/tuning/values/3") == 12; }));

    // A drag: a change every 100 ms. Each second brings one write, with the latest value.
    for (int step = 1; step <= 25; ++step) {
        editor.advance(100ms);
        editor->setTuningSlider(3, 12 + step);
        EXPECT_LE(keeper.writes(), 1u + static_cast<unsigned>(step / 10)) << step;
    }
    EXPECT_EQ(keeper.writes(), 3u);
    editor.advance(1000ms);
    EXPECT_EQ(keeper.writes(), 4u);
    ASSERT_TRUE(eventually([&] { return onDisk(file, "/tuning/values/3") == 37; }));

    // Nothing changed: nothing more is written, however long it stays so.
    editor.advance(5000ms);
    EXPECT_EQ(keeper.writes(), 4u);
    EXPECT_EQ(editor.pendingTimers(), 0u);
}

TEST(Session, ADamagedFileIsSetAsideTheDefaultsAreUsedAndTheMemoryAreaSaysSo) {
    for (const std::string& damaged :
         {std::string("{\"slot\": 3,"), std::string("[1, 2]"), std::string("\xff\xfe")}) {
        SCOPED_TRACE(damaged);
        EditorHarness editor;
        const fs::path file = sessionFileOf(editor);
        writeWholeFile(file, damaged);
        SessionKeeper keeper(editor.editor(), file);
        EXPECT_EQ(editor->slot(), 0);
        EXPECT_EQ(editor->memoryMessage().rfind(
                      "session.json could not be read; it is set aside as session.json.damaged-", 0),
                  0u)
            << editor->memoryMessage();
        EXPECT_NE(editor->memoryMessage().find("the defaults are used"), std::string::npos);
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().rfind("session.json.damaged-", 0) == 0) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readWholeFile(aside.front()), damaged);
        EXPECT_FALSE(fs::exists(file));

        editor->setSlot(9);
        keeper.flush();
        EXPECT_EQ(sessionOnDisk(file)["slot"], 9);
    }
}

TEST(Session, AFileNestedTooDeepIsSetAsideWithItsReason) {
    // Valid JSON of 400 KB: one unknown member 200 000 levels deep.
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"slot\":4}";
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    writeWholeFile(file, deep);
    SessionKeeper keeper(editor.editor(), file);
    EXPECT_EQ(editor->slot(), 0);
    EXPECT_EQ(editor->memoryMessage().rfind(
                  "session.json could not be read; it is set aside as session.json.damaged-", 0),
              0u)
        << editor->memoryMessage();
    EXPECT_NE(editor->memoryMessage().find("(it is nested deeper than 64 levels)"), std::string::npos)
        << editor->memoryMessage();
    EXPECT_FALSE(fs::exists(file));
}

TEST(Session, CentsBeyondTheRangeComeBackAtItsEnds) {
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    writeWholeFile(file, R"({"tuning": {"values": [5000, -5000, 99, -99, 100, -100, 0, 1, 2, 3, 99999999999,
                      -99999999999], "root": 2}, "slot": 4})");
    SessionKeeper keeper(editor.editor(), file);
    EXPECT_EQ(editor->values(), (std::vector<int>{99, -99, 99, -99, 99, -99, 0, 1, 2, 3, 99, -99}));
    EXPECT_EQ(editor->root(), 2);
    EXPECT_EQ(editor->slot(), 4);
}

TEST(Session, AFaultyMemberCostsOnlyItselfAndIsSaid) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string customName;
        int slot;
        const char* said;
    };
    const Case cases[] = {
        {"a byte that is not UTF-8 in the tuning's name",
         "{\"tuning\": {\"values\": [0,0,0,0,0,0,0,0,0,0,0,7], \"root\": 0, \"customName\": \"Ev\xe9ning\"}, "
         "\"slot\": 4, \"channel\": 9}",
         "", 4, "\u2068tuning\u2069 holds a byte that is not UTF-8"},
        {"the slot given twice",
         "{\"tuning\": {\"values\": [0,0,0,0,0,0,0,0,0,0,0,7], \"root\": 0, \"customName\": \"Evening\"}, "
         "\"slot\": 4, \"channel\": 9, \"slot\": 5}",
         "Evening", 0, "\u2068slot\u2069 is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorHarness editor;
        const fs::path file = sessionFileOf(editor);
        writeWholeFile(file, c.bytes);
        SessionKeeper keeper(editor.editor(), file);
        EXPECT_EQ(editor->values().back(), 7);
        EXPECT_EQ(editor->tuning().customName, c.customName);
        EXPECT_EQ(editor->slot(), c.slot);
        EXPECT_EQ(editor->channel(), 9);
        EXPECT_EQ(
            editor->memoryMessage(),
            std::string("Part of session.json could not be read and is back at its defaults: ") + c.said);
        EXPECT_TRUE(fs::exists(file));  // read, not set aside
    }
}

TEST(Session, AFileNeverGrowsByBeingReadAndWritten) {
    // An unknown member as deep as a session may be, spread out as a hand or a tool writes it.
    std::string later;
    for (int level = 0; level < 60; ++level) {
        later += "[\n  1e5, ";
    }
    later += "0" + std::string(60, ']');
    const std::string first = "{\"later\": " + later + ", \"slot\": 3}";
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    writeWholeFile(file, first);
    std::vector<std::size_t> sizes;
    for (int run = 0; run < 3; ++run) {
        SessionKeeper keeper(editor.editor(), file);
        editor->setSlot(run % 2 == 0 ? 5 : 6);
        keeper.flush();
        sizes.push_back(readWholeFile(file).size());
        ASSERT_EQ(sessionOnDisk(file)["later"], json::parse(later));
    }
    // The member as it came, its spaces left out; nothing of it is spelled out again.
    std::string compact = later;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_NE(readWholeFile(file).find("\"later\": " + compact + ",\n"), std::string::npos);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
}

// A session that cannot be written says why in the memory area, once for each reason, and is
// written again every second until it can be; then the notice goes.
TEST(Session, AWriteThatFailsIsSaidAndTriedAgain) {
    int argc = 1;
    char name[] = "session-tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);  // the writer's word reaches the editor through events
    EditorHarness editor;
    const fs::path file = sessionFileOf(editor);
    // A file where the config folder should be: no permission stops root, this does.
    fs::create_directories(file.parent_path().parent_path());
    fs::remove_all(file.parent_path());
    writeWholeFile(file.parent_path(), "not a folder");
    SessionKeeper keeper(editor.editor(), file);
    editor->setSlot(3);
    editor.advance(0ms);
    const auto shown = [&](auto condition) {
        return eventually([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    };
    EXPECT_TRUE(shown([&] {
        return editor->memoryMessage().starts_with("session.json could not be saved (");
    })) << editor->memoryMessage();
    EXPECT_NE(editor->memoryMessage().find("it is tried again every second"), std::string::npos);
    EXPECT_TRUE(keeper.unsavedReason().has_value());

    fs::remove(file.parent_path());
    EXPECT_TRUE(shown([&] { return onDisk(file, "/slot") == 3; }));
    EXPECT_TRUE(shown([&] { return editor->memoryMessage() == "Choose a slot, then save your tuning."; }))
        << editor->memoryMessage();
    EXPECT_FALSE(keeper.unsavedReason().has_value());
}

}  // namespace
}  // namespace velqora::test
