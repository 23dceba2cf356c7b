// Window starts of the real program that end before a window opens: without a display, and
// with files that do not make one import. Each says why in one line, with its exit code.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>

#include "ProgramRun.h"

namespace velqora::test {
namespace {

class WindowStart : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // No display of any kind: the platform the program would pick finds nothing to connect to.
    QProcessEnvironment withoutDisplay() const {
        QProcessEnvironment environment = environmentWithDataHome(home.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        return environment;
    }
    // A display that always opens.
    QProcessEnvironment withDisplay() const {
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QString file(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

    QTemporaryDir home;
};

struct Case {
    QStringList arguments;
    int exitCode;
    std::string lineStart;  // the one line on stderr starts so
    std::string mentions = {};
};

void expectOneLine(const ProgramRun& result, const Case& c) {
    ASSERT_TRUE(result.finished) << "the program did not end by itself (exit " << result.exitCode << ")";
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out.toStdString(), "");
    const std::string err = result.err.toStdString();
    EXPECT_EQ(err.rfind(c.lineStart, 0), 0u) << err;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(WindowStart, WithoutADisplayTheProgramSaysSoAndHowToSend) {
    const Case cases[] = {
        {{}, 1, "velqora: cannot open a window", "--send SOURCE --to NAME"},
        {{file("maqam.scl")}, 1, "velqora: cannot open a window", "--send"},
        {{file("maqam.scl"), file("maqam.kbm")}, 1, "velqora: cannot open a window", "--send"},
        {{file("maqam.kbm"), file("maqam.ascl")}, 1, "velqora: cannot open a window", "--send"},
        // A command line that is not understood is that, display or not.
        {{"--bogus"}, 2, "velqora: Unknown option 'bogus'."},
        {{file("maqam.kbm")}, 2, "velqora: a keyboard mapping (.kbm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        expectOneLine(runProgram(c.arguments, withoutDisplay()), c);
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home.path().toStdString()) / "Quillarme"));
}

TEST_F(WindowStart, FilesThatMakeNoImportAreRefusedBeforeAWindowOpens) {
    const Case cases[] = {
        {{file("maqam.kbm")}, 2, "velqora: a keyboard mapping (.kbm) maps a scale; name the scale too"},
        {{file("a.scl"), file("b.scl")}, 2, "velqora: two scales given"},
        {{file("a.scl"), file("b.ASCL")}, 2, "velqora: two scales given"},
        {{file("a.kbm"), file("b.kbm")}, 2, "velqora: two keyboard mappings given"},
        {{file("notes.txt")}, 2, "velqora: ", "notes.txt\" is not a Scala file"},
        {{file("a.scl"), file("notes.txt")}, 2, "velqora: ", "notes.txt\" is not a Scala file"},
        {{file("a.scl"), file("a.kbm"), file("b.kbm")}, 2, "velqora: at most two files"},
        {{"--bogus", file("a.scl")}, 2, "velqora: Unknown option 'bogus'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        expectOneLine(runProgram(c.arguments, withDisplay()), c);
    }
}

}  // namespace
}  // namespace velqora::test
