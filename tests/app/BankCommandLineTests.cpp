// The command line's user-scale requests, their bytes compared as they arrive on the private
// JACK server: --send --only-changes against the remembered bank, and --write-bank.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "ProgramRun.h"
#include "midi/TuningMessage.h"
#include "model/UserScaleBank.h"
#include "support/JackReceiver.h"

namespace velqora::test {
namespace {

using Messages = std::vector<JackReceiver::Message>;

JackReceiver::Message korg(const std::string& instrument, int slot, int note, int cents, int channel = 1) {
    const auto built = buildTuningMessage(instrument, slot, note, cents, channel);
    return {built.bytes, built.bytes + built.size};
}

class BankCommandLine : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }
    void SetUp() override {
        if (std::filesystem::exists("/dev/snd/seq")) {
            GTEST_SKIP() << "skipped: an ALSA sequencer is present; the program sends there, not to the test "
                            "JACK server";
        }
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
    }
    ProgramRun run(QStringList arguments) {
        arguments << QStringLiteral("--to") << QString::fromStdString(receiver.portName());
        return runProgram(arguments, environmentWithDataHome(home.path()));
    }
    // What arrived for one run, once `count` messages are in and a moment more.
    Messages arrived(std::size_t count) {
        receiver.waitForMessages(count);
        Messages messages = receiver.settle();
        receiver.clear();
        return messages;
    }

    QTemporaryDir home;
    JackReceiver receiver{"bank-receiver"};
};

TEST_F(BankCommandLine, OnlyChangesSendsWhatTheRememberedSlotDoesNotHold) {
    const std::vector<int> rast = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
    const QString rastFile = home.filePath(QStringLiteral("rast.scl"));
    std::ofstream(rastFile.toStdString())
        << "! rast.scl\nRast\n12\n100.\n200.\n300.\n350.\n500.\n600.\n700.\n"
           "800.\n900.\n1000.\n1050.\n2/1\n";
    // Unknown at first: all twelve, and the bank remembers them.
    ProgramRun result = run({"--send", rastFile, "--slot", "6", "--only-changes"});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    Messages all;
    for (int note = 0; note < 12; ++note) {
        all.push_back(korg("Kronos 3", 6, note, rast[static_cast<std::size_t>(note)]));
    }
    EXPECT_EQ(arrived(12), all);
    // The same again: nothing to send, and that is no failure.
    result = run({"--send", rastFile, "--slot", "6", "--only-changes"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(arrived(0).empty());
    // Another slot is unknown still.
    result = run({"--send", rastFile, "--slot", "7", "--only-changes"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(arrived(12).size(), 12u);
}

TEST_F(BankCommandLine, WriteBankWritesEveryFilledSlotToTheBanksInstrumentAndABadFileSendsNothing) {
    BankFile bank{.name = "gig", .instrument = "Nautilus", .channel = 2, .scales = {}};
    bank.scales[1] = UserScale::whole("A", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    bank.scales[14] = UserScale::whole("B", 0, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11});
    const QString file = home.filePath(QStringLiteral("gig.json"));
    std::ofstream(file.toStdString(), std::ios::binary) << encodeBankFile(bank);

    ProgramRun result = run({"--write-bank", file});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    Messages expected;
    for (const int slot : {1, 14}) {
        const auto values = bank.scales[static_cast<std::size_t>(slot)]->values();
        for (int note = 0; note < 12; ++note) {
            expected.push_back(korg("Nautilus", slot, note, values[static_cast<std::size_t>(note)], 2));
        }
    }
    EXPECT_EQ(arrived(24), expected);

    const QString damaged = home.filePath(QStringLiteral("damaged.json"));
    std::ofstream(damaged.toStdString(), std::ios::binary) << R"({"name": "x", "instrument": "Nautilus")";
    result = run({"--write-bank", damaged});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.toStdString().find("not a bank file"), std::string::npos)
        << result.err.toStdString();
    EXPECT_TRUE(arrived(0).empty());
}

}  // namespace
}  // namespace velqora::test
