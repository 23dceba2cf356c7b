// The library read ahead at the window program's start: the window's first read of that file
// gets what the file held, a later read or another file is read when asked.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/LibraryReadAhead.h"
#include "model/PresetJson.h"

using namespace velqora;
namespace fs = std::filesystem;

namespace {

void writeLibrary(const fs::path& file, const std::string& name) {
    TuningPreset preset{newPresetId(), name, "Rast", 0, std::vector<int>(12, 0)};
    std::ofstream(file, std::ios::binary | std::ios::trunc) << encodeLibrary({preset});
}

std::string firstName(const FileRead<std::vector<TuningPreset>>& read) {
    return read.state == FileState::Read && !read.value.empty() ? read.value.front().name : std::string("-");
}

}  // namespace

TEST(LibraryReadAhead, FirstReadOfItsFileTakesTheEarlyReadAndEveryOtherReadsNow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path library = fs::path(folder.path().toStdString()) / "presets.json";
    const fs::path other = fs::path(folder.path().toStdString()) / "other.json";
    writeLibrary(library, "At start");
    writeLibrary(other, "Other");

    LibraryReadAhead ahead(library);
    EXPECT_EQ(firstName(ahead.read(other)), "Other");
    EXPECT_EQ(firstName(ahead.read(library)), "At start");
    // Once taken, the file is read again when asked, as it is then.
    writeLibrary(library, "Saved later");
    EXPECT_EQ(firstName(ahead.read(library)), "Saved later");
}

TEST(LibraryReadAhead, MissingOrDamagedFilesReadAsTheyWouldNow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path missing = fs::path(folder.path().toStdString()) / "presets.json";
    EXPECT_EQ(LibraryReadAhead(missing).read(missing).state, FileState::Absent);

    const fs::path damaged = fs::path(folder.path().toStdString()) / "damaged.json";
    std::ofstream(damaged) << "[{\"name\": ";
    EXPECT_EQ(LibraryReadAhead(damaged).read(damaged).state, readLibraryFile(damaged).state);

    // Without a data folder nothing is read ahead, and a read still reads.
    LibraryReadAhead none(std::nullopt);
    EXPECT_EQ(none.read(missing).state, FileState::Absent);
}
