// The session of the real program across runs: put back at start, written within a second of a
// change so that a run killed with SIGKILL loses at most that, and written at a normal quit.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"
#include "model/ScalaImport.h"
#include "model/SessionFile.h"
#include "support/Eventually.h"
#include "support/ScalaSamples.h"

namespace velqora::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char twelveNoteScale[] =
    "! studio.scl\n!\nStudio scale\n 12\n 90.0\n 200.\n 310.0\n 5/4\n 490.0\n 600.0\n 700.0\n"
    " 790.0\n 900.0\n 1000.0\n 1110.0\n 2/1\n";

class SessionRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
    }

    fs::path root() const { return fs::path(home.path().toStdString()); }
    fs::path runtime() const { return root() / "runtime"; }
    fs::path sessionFile() const { return root() / "config" / "Quillarme" / "session.json"; }

    fs::path writeFile(const char* name, const std::string& bytes) const {
        fs::path file = root() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    json session() const {
        const auto read = readSessionFile(sessionFile());
        return read.state == FileState::Read ? read.value : json::object();
    }

    // The window, on a display that always opens, with no MIDI server to find.
    void start(QProcess& program, const QStringList& arguments,
               const QString& executable = QStringLiteral(VELQORA_PROGRAM)) const {
        QProcessEnvironment environment = environmentWithDataHome(home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime().string()));
        environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"),
                           QStringLiteral("velqora-session-no-server"));
        program.setProcessEnvironment(environment);
        program.setProgram(executable);
        program.setArguments(arguments);
        program.start();
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // As `start` with `file` as the one argument, in the system's own bytes, UTF-8 or not, which
    // a QString argument cannot carry: a shell turns the octal escapes back into those bytes and
    // execs the program in its place, under the same process id.
    void startWithRawName(QProcess& program, const fs::path& file) const {
        QString escaped;
        for (const unsigned char byte : file.string()) {
            escaped += QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
        }
        start(program,
              {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf \"$1\")\""),
               QStringLiteral(VELQORA_PROGRAM), escaped},
              QStringLiteral("/bin/sh"));
    }

    // Waits (the splash shows up to 3 s first) until the session on disk holds `values`.
    bool sessionHolds(const std::vector<int>& values) const {
        return eventually(
            [&] { return session().value("tuning", json::object()).value("values", json()) == values; }, 20s);
    }

    void expectRestoredChoices(const json& kept) const {
        // (An import sets the transpose choice back to 0, so it is not among them.)
        for (const char* key :
             {"instrument", "slot", "channel", "liveMidi", "sound", "soundProgram", "soundFont"}) {
            EXPECT_EQ(kept.value(key, json()), prepared[key]) << key;
        }
        EXPECT_EQ(kept["tuning"]["root"], 2);
        EXPECT_EQ(kept["window"]["width"], 1040);
        EXPECT_EQ(kept["window"]["height"], 790);
        EXPECT_EQ(kept["laterKey"], prepared["laterKey"]);
    }

    QTemporaryDir home;
    const json prepared = {
        {"tuning",
         {{"values", std::vector<int>(12, 0)}, {"root", 2}, {"customName", ""}, {"selectedPreset", 0}}},
        {"instrument", "Nautilus"},
        {"slot", 5},
        {"channel", 10},
        {"liveMidi", false},
        {"sound", false},
        {"soundProgram", "Koto"},
        {"soundFont", "/usr/share/sounds/sf2/TimGM6mb.sf2"},  // timgm6mb-soundfont, which the build needs
        {"transpose", 4},
        {"window", {{"x", 0}, {"y", 0}, {"width", 1040}, {"height", 790}, {"maximized", false}}},
        {"laterKey", "kept as it was"},
    };
};

TEST_F(SessionRun, KeptAfterSigkillAndAfterANormalQuit) {
    fs::create_directories(sessionFile().parent_path());
    std::ofstream(sessionFile()) << prepared.dump();
    // Named in Latin-1, as an old archive may have it: not valid UTF-8.
    const fs::path meantone = writeFile("meanquar \xE9.scl", meantoneScl);
    const fs::path studio = writeFile("studio.scl", twelveNoteScale);
    const auto studioOnD = importScalaFiles(studio, std::nullopt, 2);
    ASSERT_TRUE(studioOnD.tuning);

    {
        SCOPED_TRACE(
            "first run: the kept choices come back; an import without a mapping takes the kept root, D; "
            "the scale's name is not UTF-8 and reaches the window as the system's bytes");
        QProcess program;
        startWithRawName(program, meantone);
        ASSERT_TRUE(sessionHolds(meantoneOnD)) << session().dump();
        expectRestoredChoices(session());
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(session()["tuning"]["values"], meantoneOnD);
    }
    {
        SCOPED_TRACE("second run, after SIGKILL: the same again, then a normal quit");
        QProcess program;
        start(program, {QString::fromStdString(studio.string())});
        ASSERT_TRUE(sessionHolds(studioOnD.tuning->values)) << session().dump();
        expectRestoredChoices(session());
        // The window runs in the process that was started, under the name it was started by.
        std::ifstream comm("/proc/" + std::to_string(program.processId()) + "/comm");
        std::string name;
        std::getline(comm, name);
        EXPECT_EQ(name, "velqora");
        program.terminate();  // SIGTERM: as the desktop ends a program at logout
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(
            program.readAllStandardOutput().toStdString() + program.readAllStandardError().toStdString(), "");
    }
    const json afterQuit = session();
    EXPECT_EQ(afterQuit["tuning"]["values"], studioOnD.tuning->values);
    expectRestoredChoices(afterQuit);
    {
        SCOPED_TRACE("third run, after the normal quit");
        QProcess program;
        startWithRawName(program, meantone);
        ASSERT_TRUE(sessionHolds(meantoneOnD)) << session().dump();
        expectRestoredChoices(session());
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
    }
}

}  // namespace
}  // namespace velqora::test
