#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "model/FactoryPresets.h"
#include "model/TuningFiles.h"

namespace velqora {
namespace {

namespace fs = std::filesystem;

const std::string presetA =
    R"({"id":"6F1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03","name":"My Maqam","maqam":"Custom","root":5,)"
    R"("cents":[0,-50,-50,0,-25,0,-50,0,-50,-50,-50,-14]})";
const std::string elevenCents =
    R"({"id":"0A1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03","name":"Short","maqam":"User","root":0,)"
    R"("cents":[0,0,0,0,0,0,0,0,0,0,0]})";
const std::string noName =
    R"({"id":"1B1C2A9E-0B7D-4C3E-9A51-2D8E4F7B1C03","maqam":"User","root":0,"cents":[0,0,0,0,0,0,0,0,0,0,0,0]})";

std::string repeated(const std::string& element, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + element;
    }
    return text + "]";
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class TuningFiles : public testing::Test {
  protected:
    QTemporaryDir temporary;
    fs::path root = fs::path(temporary.path().toStdString());
    fs::path dataFolder = root / "share" / "Quillarme";
    fs::path library = libraryFilePath(dataFolder);
    fs::path memories = memoriesFilePath(dataFolder);
};

TEST_F(TuningFiles, BothFilesSitInTheDataFolder) {
    EXPECT_EQ(library, dataFolder / "presets.json");
    EXPECT_EQ(memories, dataFolder / "user-memories.json");
}

TEST_F(TuningFiles, FirstRunFindsNothingAndCreatesNothing) {
    EXPECT_EQ(readLibraryFile(library).state, FileState::Absent);
    EXPECT_EQ(readMemoriesFile(memories).state, FileState::Absent);
    // A plain file standing where a folder should be hides the file just as well.
    writeText(root / "file", "x");
    EXPECT_EQ(readLibraryFile(root / "file" / "presets.json").state, FileState::Absent);
    EXPECT_FALSE(fs::exists(root / "share"));
}

// `depth` levels of arrays, one inside the other.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// `preset` (an object's text) with one more member, as a newer version might write it.
std::string withUnknownMember(const std::string& preset, const std::string& value) {
    return preset.substr(0, preset.rfind('}')) + ",\"later\":" + value + "}";
}

TEST_F(TuningFiles, ReadsTheLibraryDroppingEntriesWithoutTwelveCents) {
    struct Case {
        const char* what;
        std::string content;
        FileState state;
        std::size_t presets;
        std::size_t dropped;
    };
    const Case cases[] = {
        {"empty array", "[]", FileState::Read, 0, 0},
        {"one custom preset", "[" + presetA + "]", FileState::Read, 1, 0},
        {"an entry with 11 cents", "[" + elevenCents + "," + presetA + "]", FileState::Read, 1, 1},
        {"only entries with 11 cents", repeated(elevenCents, 2), FileState::Read, 0, 2},
        {"missing name", "[" + presetA + "," + noName + "]", FileState::Damaged, 0, 0},
        {"not JSON", "{\"presets\": oops", FileState::Damaged, 0, 0},
        {"empty file", "", FileState::Damaged, 0, 0},
        // The file's array and the preset's object are two levels of the 64 a file may nest.
        {"an unknown member nested as deep as a file may", "[" + withUnknownMember(presetA, nested(62)) + "]",
         FileState::Read, 1, 0},
        {"an unknown member nested deeper", "[" + withUnknownMember(presetA, nested(63)) + "]",
         FileState::Damaged, 0, 0},
        {"200 000 levels", "[" + withUnknownMember(presetA, nested(200000)) + "]", FileState::Damaged, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(library, c.content);
        const auto read = readLibraryFile(library);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.value.size(), c.presets);
        EXPECT_EQ(read.droppedEntries, c.dropped);
        EXPECT_EQ(readText(library), c.content) << "reading never changes the file";
    }
    writeText(library, "[" + presetA + "]");
    const TuningPreset preset = readLibraryFile(library).value.at(0);
    EXPECT_EQ(preset.name, "My Maqam");
    EXPECT_EQ(preset.root, 5);
    EXPECT_EQ(preset.cents.back(), -14);
}

TEST_F(TuningFiles, ReadsMemoryEntriesAsStored) {
    struct Case {
        const char* what;
        std::string content;
        FileState state;
        std::size_t entries;
    };
    const Case cases[] = {
        {"3 entries", repeated(presetA, 3), FileState::Read, 3},
        {"10 entries", "[null," + repeated(presetA, 9).substr(1), FileState::Read, 10},
        {"an entry with 11 cents is the caller's to judge", "[" + elevenCents + ",null]", FileState::Read, 2},
        {"missing name", "[" + presetA + "," + noName + "]", FileState::Damaged, 0},
        {"a number entry", "[" + presetA + ",3]", FileState::Damaged, 0},
        {"an unknown member nested too deep", "[null," + withUnknownMember(presetA, nested(63)) + "]",
         FileState::Damaged, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(memories, c.content);
        const auto read = readMemoriesFile(memories);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.value.size(), c.entries);
    }
    writeText(memories, "[null," + presetA + "]");
    const auto read = readMemoriesFile(memories);
    ASSERT_EQ(read.value.size(), 2u);
    EXPECT_FALSE(read.value[0]);
    EXPECT_EQ(read.value[1]->name, "My Maqam");
}

// Something that exists but cannot be read as a file is Damaged, never Absent, so that the
// next save moves it aside instead of replacing it; a pipe must not block the reader.
TEST_F(TuningFiles, AnythingButARegularFileIsDamaged) {
    fs::create_directories(library);
    EXPECT_EQ(readLibraryFile(library).state, FileState::Damaged);
    ASSERT_EQ(::mkfifo(memories.c_str(), 0600), 0);
    EXPECT_EQ(readMemoriesFile(memories).state, FileState::Damaged);
    fs::create_symlink(root / "nowhere", dataFolder / "dangling.json");
    EXPECT_EQ(readLibraryFile(dataFolder / "dangling.json").state, FileState::Damaged);
}

// A file far larger than any library (sparse, so it costs no disk) is refused before it is
// read into memory, and left as it is for the next save to move aside.
TEST_F(TuningFiles, OversizedFileIsDamagedWithoutBeingRead) {
    for (const auto& [file, size] :
         {std::pair{library, largestDataFile + 1}, {memories, std::uintmax_t{1} << 42}}) {
        SCOPED_TRACE(file.filename().string());
        writeText(file, "[");
        fs::resize_file(file, size);
        EXPECT_EQ(file == library ? readLibraryFile(file).state : readMemoriesFile(file).state,
                  FileState::Damaged);
        EXPECT_EQ(fs::file_size(file), size);
    }
}

TEST_F(TuningFiles, AtomicWriteCreatesFoldersAndReplacesTheWholeFile) {
    const std::string first = encodeLibrary(factoryPresets());
    ASSERT_EQ(writeFileAtomically(library, first), std::nullopt);
    EXPECT_EQ(readText(library), first);

    const std::string shorter = "[" + presetA + "]";
    ASSERT_EQ(writeFileAtomically(library, shorter), std::nullopt);
    EXPECT_EQ(readText(library), shorter);
    EXPECT_EQ(readLibraryFile(library).value.size(), 1u);
    EXPECT_EQ(namesIn(dataFolder), std::vector<std::string>{"presets.json"}) << "no temporary file left";
}

// A library kept elsewhere (a synced folder) behind a link in the data folder: saves go to
// the file the link names, in that file's own folder, and the link stays a link.
TEST_F(TuningFiles, AtomicWriteGoesThroughSymbolicLinksAndKeepsTheMode) {
    const fs::path synced = root / "synced" / "my-presets.json";
    writeText(synced, "[]");
    fs::permissions(synced, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(dataFolder);
    fs::create_symlink(fs::path("..") / "synced" / "my-presets.json", root / "share" / "hop.json");
    fs::create_symlink(root / "share" / "hop.json", library);  // a chain: absolute, then relative

    const std::string content = "[" + presetA + "]";
    ASSERT_EQ(writeFileAtomically(library, content), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(library)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root / "share" / "hop.json")));
    EXPECT_EQ(readText(synced), content);
    EXPECT_EQ(fs::status(synced).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namesIn(synced.parent_path()), std::vector<std::string>{"my-presets.json"});

    // A link whose file is gone gets that file back, not a plain file in place of the link.
    fs::remove(synced);
    ASSERT_EQ(writeFileAtomically(library, content), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(library)));
    EXPECT_EQ(readText(synced), content);

    // A group-readable file stays group-readable.
    fs::remove(library);
    writeText(library, "[]");
    fs::permissions(library, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(writeFileAtomically(library, content), std::nullopt);
    EXPECT_EQ(fs::status(library).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What killed saves left behind goes with the next save; nothing else in the folder does.
TEST_F(TuningFiles, AtomicWriteRemovesOnlyItsOwnLeftovers) {
    const std::vector<std::string> leftovers = {"presets.json.tmp-0123abcd", "presets.json.tmp-ffffffff"};
    const std::vector<std::string> others = {"notes.txt",
                                             "presets.json.tmp-0123ABCD",
                                             "presets.json.tmp-0123abc",
                                             "presets.json.tmp-0123abcde",
                                             "presets.json.tmp-0123abcg",
                                             "user-memories.json.tmp-0123abcd",
                                             "xpresets.json.tmp-0123abcd"};
    for (const auto& name : leftovers) {
        writeText(dataFolder / name, "[half");
    }
    for (const auto& name : others) {
        writeText(dataFolder / name, "keep");
    }
    ASSERT_EQ(writeFileAtomically(library, "[]"), std::nullopt);
    std::vector<std::string> expected = others;
    expected.push_back("presets.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dataFolder), expected);
}

TEST_F(TuningFiles, FailedWriteReportsTheSystemErrorAndKeepsTheOldFile) {
    // Mode bits do not stop root, so block the write with things no permission lets through.
    writeText(root / "file", "not a folder");
    EXPECT_EQ(writeFileAtomically(root / "file" / "Quillarme" / "presets.json", "[]"),
              std::generic_category().message(ENOTDIR));
    EXPECT_EQ(readText(root / "file"), "not a folder");

    writeText(memories, "[null]");
    fs::create_directories(library);
    const auto failure = writeFileAtomically(library, "[]");
    EXPECT_EQ(failure, std::generic_category().message(EISDIR));
    EXPECT_TRUE(fs::is_directory(library));
    EXPECT_EQ(namesIn(dataFolder), (std::vector<std::string>{"presets.json", "user-memories.json"}))
        << "the temporary file is removed";
}

TEST_F(TuningFiles, DamagedFileIsMovedAsideWithItsContent) {
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    const std::string base = (dataFolder / "presets.json.damaged-20260102-030405").string();
    for (const std::string suffix : {"", "-2", "-3"}) {
        SCOPED_TRACE(suffix);
        const std::string content = "[broken" + suffix;
        writeText(library, content);
        const auto moved = moveDamagedFileAside(library, when);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->string(), base + suffix);
        EXPECT_EQ(readText(*moved), content);
        EXPECT_FALSE(fs::exists(library));
    }
    EXPECT_EQ(readText(base), "[broken") << "an earlier copy is never replaced";

    writeText(memories, "{");
    const auto moved = moveDamagedFileAside(memories);
    ASSERT_TRUE(moved);
    // "user-memories.json.damaged-" then YYYYMMDD-HHMMSS
    const std::string name = moved->filename().string();
    const std::string prefix = "user-memories.json.damaged-";
    ASSERT_EQ(name.size(), prefix.size() + 15) << name;
    EXPECT_EQ(name.substr(0, prefix.size()), prefix);
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        EXPECT_TRUE(i == prefix.size() + 8 ? name[i] == '-'
                                           : std::isdigit(static_cast<unsigned char>(name[i])))
            << name;
    }
    EXPECT_EQ(moveDamagedFileAside(root / "missing.json"), std::nullopt);
}

#if defined(__linux__)
// Runs `body` with HOME and XDG_DATA_HOME set as given (nullptr = unset), then restores them.
class Environment {
  public:
    Environment(const char* home, const char* dataHome) {
        save("HOME", savedHome_);
        save("XDG_DATA_HOME", savedDataHome_);
        set("HOME", home);
        set("XDG_DATA_HOME", dataHome);
    }
    ~Environment() {
        set("HOME", savedHome_ ? savedHome_->c_str() : nullptr);
        set("XDG_DATA_HOME", savedDataHome_ ? savedDataHome_->c_str() : nullptr);
    }

  private:
    static void save(const char* name, std::optional<std::string>& into) {
        if (const char* value = std::getenv(name)) {
            into = value;
        }
    }
    static void set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedDataHome_;
};

TEST(PlatformDataFolder, FollowsTheXdgRuleOnLinux) {
    struct Case {
        const char* home;
        const char* dataHome;
        std::optional<fs::path> folder;
    };
    const Case cases[] = {
        {"/home/ana", nullptr, fs::path("/home/ana/.local/share/Quillarme")},
        {"/home/ana", "/data/ana", fs::path("/data/ana/Quillarme")},
        {"/home/ana", "", fs::path("/home/ana/.local/share/Quillarme")},
        {"/home/ana", "relative/share", fs::path("/home/ana/.local/share/Quillarme")},
        {nullptr, "/data/ana", fs::path("/data/ana/Quillarme")},
        {nullptr, nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
        {"relative-home", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + (c.home ? c.home : "(unset)") +
                     " XDG_DATA_HOME=" + (c.dataHome ? c.dataHome : "(unset)"));
        const Environment environment(c.home, c.dataHome);
        EXPECT_EQ(platformDataFolder(), c.folder);
    }
}
#endif

}  // namespace
}  // namespace velqora
