/*
 * Converts file names from raw bytes to QString and back and requires the same bytes again, first
 * on the string alone and then through a real file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/SystemNames.h"

namespace velqora {
namespace {

// Names as the system has them, UTF-8 or not, survive the trip through the toolkit's strings.
TEST(SystemNames, EveryByteOfANameComesBack) {
    // Beside plain and accented UTF-8 there are bytes that are not valid UTF-8: a lone E9, FF FE,
    // an encoded surrogate and a stray 80.
    const std::string names[] = {"meanquar.scl",   "Gr\xC3\xA9try \xE2\x99\xAF.scl",
                                 "Gr\xE9try.scl",  "\xFF\xFE",
                                 "a\xED\xA0\x80z", "\xF0\x9F\x8E\xB9 \x80.kbm"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path base(folder.path().toStdString());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QString shown = nameFromSystem(name);
        EXPECT_EQ(systemName(shown), name);
        // The file is created under the raw bytes, so finding it through the converted path shows
        // that both name the same file.
        std::ofstream(base / name) << "x";
        EXPECT_TRUE(std::filesystem::exists(base / pathFromName(nameFromSystem((base / name).string()))));
        std::filesystem::remove(base / name);
    }
    EXPECT_EQ(nameFromSystem("Gr\xC3\xA9try"), QStringLiteral("Gr\u00E9try"));
}

}  // namespace
}  // namespace velqora
