// Soundfont files that cannot be loaded, made here one of each kind: each is refused with its
// reason before FluidSynth reads it, a FIFO without waiting for a writer, and the sound keeps
// the soundfont it had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "sound/SoundFontFile.h"
#include "sound/SoundService.h"
#include "sound/SoundSynth.h"
#include "support/Eventually.h"
#include "support/TestSoundFonts.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A RIFF header claiming `size` bytes after its first eight, of form `form`.
std::string riff(std::uint32_t size, const char* form) {
    std::string header = "RIFF";
    for (int shift = 0; shift < 32; shift += 8) {
        header += static_cast<char>((size >> shift) & 0xFF);
    }
    return header + form;
}

struct Broken {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;  // a part of the reason given
};

const Broken brokenFiles[] = {
    {"missing", [](const std::string&) {}, "does not exist"},
    {"empty", [](const std::string& p) { write(p, ""); }, "empty"},
    {"shorter than a header", [](const std::string& p) { write(p, "RIFF\x10"); }, "cut short"},
    {"wrong magic",
     [](const std::string& p) { write(p, std::string("MThd\0\0\0\x06\0\x01\0\x02", 12) + " a MIDI file"); },
     "not a SoundFont"},
    {"a WAV file", [](const std::string& p) { write(p, riff(4, "WAVE")); }, "not a SoundFont"},
    {"truncated", [](const std::string& p) { write(p, riff(1000000, "sfbk") + std::string(500, 'x')); },
     "cut short"},
    {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "folder"},
    {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
    {"unreadable",
     [](const std::string& p) {
         write(p, riff(4, "sfbk"));
         ::chmod(p.c_str(), 0);
     },
     "permission denied"},
    {"damaged after its header",
     [](const std::string& p) { write(p, riff(16, "sfbk") + "INFOLIST" + std::string(8, 'x')); }, "damaged"},
    {"a header and nothing FluidSynth can read",
     [](const std::string& p) {
         write(p, riff(16, "sfbk") + "LIST" + std::string("\4\0\0\0", 4) + "INFO" + "junk");
     },
     "FluidSynth cannot read"},
};

TEST(SoundFontFile, EachKindOfBrokenFileIsRefusedWithItsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Broken& broken : brokenFiles) {
        SCOPED_TRACE(broken.what);
        if (std::string_view(broken.what) == "unreadable" && ::geteuid() == 0) {
            std::printf(
                "skipped: the unreadable soundfont: this test runs as root, which reads every file\n");
            continue;
        }
        const std::string path = dir.filePath(QString::fromUtf8(broken.what)).toStdString();
        broken.make(path);
        // The synthesizer checks the file itself, so nothing that loads a soundfont reads it unchecked.
        const SoundSynth synth(48000.0, path);
        EXPECT_FALSE(synth.isReady());
        EXPECT_TRUE(synth.problem().contains(QString::fromUtf8(broken.reason)))
            << synth.problem().toStdString();
    }
}

TEST(SoundFontFile, AnInstalledSoundFontLoadsAndIsListed) {
    const test::TestSoundFont& font = test::testSoundFonts.front();
    if (!test::isInstalled(font)) {
        GTEST_SKIP() << test::notInstalledLine(font);
    }
    EXPECT_TRUE(soundFontProblem(font.path).isEmpty());
    const SoundSynth synth(48000.0, font.path);
    EXPECT_TRUE(synth.isReady()) << synth.problem().toStdString();
    const std::vector<std::string> installed = installedSoundFonts();
    EXPECT_NE(std::find(installed.begin(), installed.end(), font.path), installed.end());
    for (const std::string& file : installed) {
        EXPECT_FALSE(std::filesystem::path(file).filename().string().starts_with("default-GM")) << file;
    }
}

class SoundFontChoice : public testing::Test {
  protected:
    static inline int argc_ = 1;
    static inline char name_[] = "velqora_sound_font_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    QTemporaryDir dir_;

    // Chooses `path` and waits until the worker answered.
    static void choose(SoundService& sound, const QString& path, int& answers) {
        const int before = answers;
        sound.setSoundFont(path);
        ASSERT_TRUE(test::eventually(
            [&] {
                QCoreApplication::processEvents();
                return answers > before;
            },
            30s));
    }
};

TEST_F(SoundFontChoice, AFileThatCannotBeLoadedSaysWhyAndTheSoundKeepsItsSoundFont) {
    const test::TestSoundFont& font = test::testSoundFonts.front();
    if (!test::isInstalled(font)) {
        GTEST_SKIP() << test::notInstalledLine(font);
    }
    const QString fifo = dir_.filePath(QStringLiteral("pipe.sf2"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString empty = dir_.filePath(QStringLiteral("empty.sf2"));
    write(empty.toStdString(), "");
    {
        SoundService sound(nullptr, dir_.filePath(QStringLiteral("cache")));
        int answers = 0;
        QObject::connect(&sound, &SoundService::soundFontChanged, [&answers] { ++answers; });
        choose(sound, QString::fromUtf8(font.path), answers);
        EXPECT_EQ(sound.soundFont(), QString::fromUtf8(font.path));
        EXPECT_TRUE(sound.soundFontProblem().isEmpty());
        for (const QString& broken : {empty, fifo}) {
            choose(sound, broken, answers);
            EXPECT_EQ(sound.soundFont(), QString::fromUtf8(font.path)) << "the soundfont before stays";
            EXPECT_TRUE(sound.soundFontProblem().contains(QFileInfo(broken).fileName()))
                << sound.soundFontProblem().toStdString();
        }
        EXPECT_TRUE(sound.soundFontProblem().contains(QStringLiteral("not a regular file")));
        // The default again: the reason goes.
        choose(sound, QString(), answers);
        EXPECT_TRUE(sound.soundFont().isEmpty());
        EXPECT_TRUE(sound.soundFontProblem().isEmpty());
    }  // and the service ends: nothing waits on the FIFO
}

}  // namespace
}  // namespace velqora
