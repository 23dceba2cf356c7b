// The command line of the real program: help and version, the list of destinations, and
// sends whose bytes are compared as they arrive at a receiver on the private JACK server.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "ProgramRun.h"
#include "midi/MtsMessages.h"
#include "midi/PrivateJackServer.h"
#include "midi/TuningMessage.h"
#include "model/FactoryPresets.h"
#include "model/MaqamLibrary.h"
#include "model/PresetJson.h"
#include "model/TuningFiles.h"
#include "support/JackReceiver.h"
#include "support/VanishingJackReceiver.h"

namespace velqora::test {
namespace {

using Messages = std::vector<JackReceiver::Message>;

// Every file under `folder` with its bytes: equal before and after = nothing was written.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    // A missing folder gives an empty map, because the error code makes the iterator start at its
    // end instead of throwing. Subfolders get an entry with empty content, so a newly made empty
    // folder also shows up as a difference.
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        // Inserting an empty file sets the fail bit of the stream, which does no harm: str() still
        // gives an empty string.
        bytes << file.rdbuf();
        contents[entry.path().string()] = bytes.str();
    }
    return contents;
}

// The message as the program's own builder makes it, cut to the bytes in use (the first `size` of
// the buffer). A comparison with it checks how options become slot, note, cents and channel, not
// the encoding itself.
JackReceiver::Message message(const std::string& instrument, int slot, int note, int cents, int channel) {
    const auto built = buildTuningMessage(instrument, slot, note, cents, channel);
    return {built.bytes, built.bytes + built.size};
}

// The expected send of a whole scale: note 0 (C) first, note 11 (B) last. `cents` must hold at
// least twelve values, since the index is not checked. The tests compare whole vectors, so the
// order of arrival counts too.
Messages scaleMessages(const std::string& instrument, int slot, const std::vector<int>& cents,
                       int channel = 1) {
    Messages messages;
    for (int note = 0; note < 12; ++note) {
        messages.push_back(message(instrument, slot, note, cents[std::size_t(note)], channel));
    }
    return messages;
}

// A twelve-note scale of cents and one ratio (5/4, 386.31 cents): offsets from equal
// temperament 0, −10, 0, +10, −14, −10, 0, 0, −10, 0, 0, +10 from its tonic.
constexpr char twelveNoteScale[] =
    "! studio.scl\n!\nStudio scale\n 12\n 90.0\n 200.\n 310.0\n 5/4\n 490.0\n 600.0\n 700.0\n"
    " 790.0\n 900.0\n 1000.0\n 1110.0\n 2/1\n";
const std::vector<int> twelveNoteOffsets = {0, -10, 0, 10, -14, -10, 0, 0, -10, 0, 0, 10};
// Twelve keys mapped in order with D (62) as the tonic; A (69) at 440 Hz is the scale's
// seventh degree, 700 cents, so D stays on its equal-tempered pitch.
constexpr char tonicOnD[] = "! d.kbm\n12\n0\n127\n62\n69\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";
constexpr char fiveNoteScale[] = "five\n5\n200.0\n400.0\n700.0\n900.0\n2/1\n";
// Rast from C in seven notes (E and B half flat), and a mapping that lays them on the white
// keys, the black keys unmapped; A (69) at 440 Hz is its sixth degree, on its equal pitch.
constexpr char rastSeven[] = "Rast\n7\n200.0\n350.0\n500.0\n700.0\n900.0\n1050.0\n2/1\n";
constexpr char whiteKeys[] =
    "! white7.kbm\n12\n0\n127\n60\n69\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n";
const std::vector<int> rastOnC = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};

// Gives a test its own empty data home and runs the real program against it. Tests fill the home
// first (a library, Scala files), run the program, then compare its output, the received messages
// and the data folder with what they expect.
class CommandLine : public ::testing::Test {
  protected:
    // QProcess needs an application object, so it is made before the first test of the suite.
    static void SetUpTestSuite() { ensureCoreApplication(); }

    // A fatal failure here keeps the test body from running, so no program is started with an
    // empty path as its data home.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // Writes `text` as `name` beside the data folder (never inside it); returns its path.
    QString scalaFile(const char* name, const char* text) const {
        // The stream is a temporary: it is flushed and closed at the end of its statement, so the
        // file is complete before a program run can open it.
        const std::filesystem::path path = std::filesystem::path(home.path().toStdString()) / name;
        std::ofstream(path, std::ios::binary) << text;
        return QString::fromStdString(path.string());
    }

    // The program picks the ALSA sequencer when it opens; only without one does it reach
    // the test JACK server the receivers are on.
    static bool alsaSequencerPresent() { return std::filesystem::exists("/dev/snd/seq"); }

    // Must agree with the folder the program derives from XDG_DATA_HOME. It is only named here,
    // not made, so a test can take its existence after a run as proof that the program wrote
    // something.
    std::filesystem::path dataFolder() const {
        return std::filesystem::path(home.path().toStdString()) / "Quillarme";
    }
    ProgramRun run(const QStringList& arguments) const {
        return runProgram(arguments, environmentWithDataHome(home.path()));
    }
    // Makes the data folder if needed and replaces a library already there. Calling it changes
    // what the program sees: with a presets.json, names are looked up in that file and not in the
    // built-in list.
    void writeLibrary(const std::vector<TuningPreset>& presets) const {
        std::filesystem::create_directories(dataFolder());
        std::ofstream(libraryFilePath(dataFolder()), std::ios::binary) << encodeLibrary(presets);
    }

    // Made anew for each test and deleted with it, so no library or session passes from one test
    // to the next.
    QTemporaryDir home;
};

// Asking for help or the version is a success: exit code 0, the text on standard output, nothing
// on standard error, and no data folder made along the way.
TEST_F(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        QStringList arguments;
        std::vector<std::string> printed;  // each appears in the output
    };
    // The version strings are joined from literals and the build's VELQORA_VERSION macro at
    // compile time, so they follow a new version without an edit here.
    const Case cases[] = {
        {{"--help"},
         {"Usage: velqora [FILE.scl [FILE.kbm]]\n", "--list-destinations", "--list-presets",
          "--send <SOURCE>", "--to <NAME>", "--instrument <NAME>", "--slot <N>", "--kbm <FILE>", "Kronos 2,",
          "Nautilus", "MIDI Tuning Standard", "(default Kronos 3)",
          "Exit codes:", "  2  the command line was not understood",
          "Examples:", "  velqora rast.scl rast.kbm\n", "  velqora --send Bayati --to "}},
        {{"-h"}, {"--send <SOURCE>"}},
        {{"--version"}, {"velqora " VELQORA_VERSION "\n"}},
        {{"-v"}, {"velqora " VELQORA_VERSION "\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun result = run(c.arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err.toStdString(), "");
        // The help wraps its descriptions at the terminal width: a text may run over a line end.
        const std::string out = result.out.toStdString();
        // simplified() turns each run of white space into one space. A phrase broken over two
        // lines is found in this form, while a text with a line break or leading double spaces,
        // such as "  velqora rast.scl rast.kbm\n", can match only the raw output. Hence both are
        // searched.
        const std::string unwrapped = result.out.simplified().toStdString();
        for (const std::string& text : c.printed) {
            EXPECT_TRUE(out.find(text) != std::string::npos || unwrapped.find(text) != std::string::npos)
                << text << " in\n"
                << out;
        }
        // The program was started by its full path; the help names it as it is typed.
        EXPECT_EQ(out.find(VELQORA_PROGRAM), std::string::npos) << out;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder()));
}

TEST_F(CommandLine, ListsEveryDestinationOnALineOfItsOwn) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP()
            << "skipped: an ALSA sequencer is present; the program lists it, not the test JACK server";
    }
    // Both receivers must stay open while the program runs, since their ports are the destinations
    // it is to list.
    JackReceiver first("cli-first");
    JackReceiver second("cli-second");
    ASSERT_TRUE(first.isOpen() && second.isOpen()) << "no JACK test server";
    const ProgramRun result = run({"--list-destinations"});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.toStdString(), "");
    // Splitting "a\nb\n" gives "a", "b" and an empty string, so an empty last element proves that
    // the final line was ended.
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QString()) << "the last line ends with a line break";
    // contains() compares whole elements, so a port name sharing its line with other text would
    // fail. Further destinations in the list are allowed.
    EXPECT_TRUE(lines.contains(QString::fromStdString(first.portName()))) << result.out.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromStdString(second.portName()))) << result.out.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dataFolder()));
}

TEST_F(CommandLine, SendDeliversTheTwelveNotesOfAPresetAndWritesNothing) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP()
            << "skipped: an ALSA sequencer is present; the program sends there, not to the test JACK server";
    }
    JackReceiver receiver("cli-receiver");
    ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
    const std::vector<int> studio = {0, -14, -30, 7, -50, 0, 12, -99, 99, -1, 3, -45};
    const std::vector<int> bayati = {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25};
    struct Case {
        const char* what;
        bool userLibrary;  // false: no presets.json, the built-in list stands in
        QStringList options;
        std::string instrument;
        int slot;
        std::vector<int> cents;
        int channel = 1;
        std::string errTail = {};  // the end of a note on standard error; none when empty
    };
    const Case cases[] = {
        {"a user preset, the window's defaults", true, {"--send", "Studio Ⅱ"}, "Kronos 3", 0, studio},
        {"a user preset to a Nautilus, last slot",
         true,
         {"--send", "Studio Ⅱ", "--instrument", "Nautilus", "--slot", "15"},
         "Nautilus",
         15,
         studio},
        {"a user preset to a Nautilus on channel 16",
         true,
         {"--send", "Studio Ⅱ", "--instrument", "Nautilus", "--channel", "16"},
         "Nautilus",
         0,
         studio,
         16},
        {"a built-in preset on channel 10",
         false,
         {"--send", "Bayati", "--channel=10"},
         "Kronos 3",
         0,
         bayati,
         10},
        {"a built-in preset without a library",
         false,
         {"--send", "Bayati", "--instrument=Kronos 2", "--slot=7"},
         "Kronos 2",
         7,
         bayati},
        {"names in another case: the one preset and instrument they can mean",
         true,
         {"--send", "studio ⅱ", "--instrument", "nautilus", "--slot", "3"},
         "Nautilus",
         3,
         studio},
        {"a built-in preset in capitals",
         false,
         {"--send", "BAYATI", "--instrument=KRONOS 2"},
         "Kronos 2",
         0,
         bayati},
        {"a .scl on the window's root, C",
         false,
         {"--send", scalaFile("studio.scl", twelveNoteScale)},
         "Kronos 3",
         0,
         twelveNoteOffsets},
        {"a .scl with a .kbm naming D the tonic",
         true,
         {"--send", scalaFile("studio.scl", twelveNoteScale), "--kbm", scalaFile("d.kbm", tonicOnD), "--slot",
          "2"},
         "Kronos 3",
         2,
         {0, 10, 0, -10, 0, 10, -14, -10, 0, 0, -10, 0}},
        {"an .ascl whose note names start on D, the tonic",
         false,
         {"--send",
          scalaFile("studio.ascl", (std::string(twelveNoteScale) + "! @ABL NOTE_NAMES D D# E\n").c_str())},
         "Kronos 3",
         0,
         {0, 10, 0, -10, 0, 10, -14, -10, 0, 0, -10, 0}},
        {"seven notes on the white keys",
         false,
         {"--send", scalaFile("rast.scl", rastSeven)},
         "Kronos 3",
         0,
         rastOnC,
         1,
         "rast.scl: its 7 notes lie on the white keys from C; C\u266F, D\u266F, F\u266F, G\u266F and "
         "A\u266F are not mapped and keep 0 \u00A2\n"},
        {"seven notes mapped with x for the black keys",
         false,
         {"--send", scalaFile("rast.scl", rastSeven), "--kbm", scalaFile("white7.kbm", whiteKeys)},
         "Kronos 3",
         0,
         rastOnC,
         1,
         "rast.scl: C\u266F, D\u266F, F\u266F, G\u266F and A\u266F are not mapped and keep 0 \u00A2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dataFolder());
        if (c.userLibrary) {
            writeLibrary({TuningPreset{newPresetId(), "Studio Ⅱ", "Custom", 4, studio}});
        }
        const auto before = contentsOf(dataFolder());
        receiver.clear();
        const ProgramRun result =
            run(c.options + QStringList{"--to", QString::fromStdString(receiver.portName())});
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out.toStdString(), "");
        if (c.errTail.empty()) {
            EXPECT_EQ(result.err.toStdString(), "");
        } else {
            EXPECT_TRUE(result.err.toStdString().ends_with(c.errTail)) << result.err.toStdString();
        }
        EXPECT_EQ(receiver.waitForMessages(12), scaleMessages(c.instrument, c.slot, c.cents, c.channel));
        EXPECT_EQ(receiver.settle().size(), 12u);
        EXPECT_EQ(contentsOf(dataFolder()), before);
        EXPECT_EQ(std::filesystem::exists(dataFolder()), c.userLibrary);
    }
    {
        SCOPED_TRACE("the MIDI Tuning Standard: one message for the twelve notes, no slot");
        std::filesystem::remove_all(dataFolder());  // the built-in list again
        receiver.clear();
        const ProgramRun result = run({"--send", "Bayati", "--instrument", "MIDI Tuning Standard", "--to",
                                       QString::fromStdString(receiver.portName())});
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.err.toStdString(), "");
        const auto built = buildOctaveTuningMessage(std::span<const int, 12>(bayati.data(), 12));
        EXPECT_EQ(receiver.waitForMessages(1),
                  Messages{JackReceiver::Message(built.bytes, built.bytes + built.size)});
        EXPECT_EQ(receiver.settle().size(), 1u);
    }
    struct MtsCase {
        QStringList options;
        MtsSettings settings;
    };
    const MtsCase forms[] = {
        {{"--mts-format", "scale1", "--device", "5"}, {MtsFormat::octave1Byte, 5}},
        {{"--mts-format", "note", "--program", "9", "--a4", "442.5"},
         {MtsFormat::singleNote, 0x7F, 9, 442.5}},
        {{"--mts-format=bulk", "--device=all", "--program=127", "--a4=400"},
         {MtsFormat::bulkDump, 0x7F, 127, 400.0}},
        {{"--mts-format", "scale2", "--device", "126"}, {MtsFormat::octave2Byte, 126}},
        {{"--mts-format", "BULK", "--device", "ALL", "--program", "3"}, {MtsFormat::bulkDump, 0x7F, 3}},
        {{"--mts-format=Note"}, {MtsFormat::singleNote}},
        // The program written is then chosen on the channel named: five control changes after.
        {{"--mts-format", "note", "--program", "5", "--select-program", "10"},
         {MtsFormat::singleNote, 0x7F, 5, 440.0, true, 10}},
        {{"--mts-format", "bulk", "--select-program=1"}, {MtsFormat::bulkDump, 0x7F, 0, 440.0, true, 1}},
    };
    for (const MtsCase& c : forms) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        receiver.clear();
        const ProgramRun result = run(QStringList{"--send", "Bayati", "--instrument", "MIDI Tuning Standard",
                                                  "--to", QString::fromStdString(receiver.portName())} +
                                      c.options);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.err.toStdString(), "");
        Messages expected;
        for (const auto& message :
             mtsTuningMessages(c.settings, std::span<const int, 12>(bayati.data(), 12), "Bayati")) {
            expected.emplace_back(message.begin(), message.end());
        }
        EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
        EXPECT_EQ(receiver.settle().size(), expected.size());
    }
    // The first message written out, for a reader of this test: Kronos 3, slot 0, C♯ −14¢.
    const JackReceiver::Message kronosCSharpMinus14 = {0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00,
                                                       0x00, 0x26, 0x01, 0x7F, 0x7F, 0x72, 0xF7};
    EXPECT_EQ(scaleMessages("Kronos 3", 0, studio)[1], kronosCSharpMinus14);
}

// Points JACK_DEFAULT_SERVER (this process's clients and the program's) at `name` while it lives.
class JackServerChoice {
  public:
    // The environment belongs to the whole process. Make this before opening a receiver, since a
    // JACK client picks its server when it opens; a program run later inherits the value through
    // the copied system environment.
    explicit JackServerChoice(const std::string& name) {
        // The value is copied into a string at once, because the pointer from getenv may not stay
        // valid after the setenv below.
        if (const char* current = std::getenv("JACK_DEFAULT_SERVER")) {
            before_ = current;
        }
        ::setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    }
    ~JackServerChoice() {
        // A variable that was not set before is removed again, not left empty, so later tests find
        // the environment as it was.
        if (before_) {
            ::setenv("JACK_DEFAULT_SERVER", before_->c_str(), 1);
        } else {
            ::unsetenv("JACK_DEFAULT_SERVER");
        }
    }
    // A copy would restore the variable a second time, possibly while another choice is in force.
    JackServerChoice(const JackServerChoice&) = delete;
    JackServerChoice& operator=(const JackServerChoice&) = delete;

  private:
    // Empty when the variable was not set.
    std::optional<std::string> before_;
};

// The receiver undoes the program's connection during the send. Who wins that race is not fixed,
// so the test accepts both outcomes and checks that the exit code agrees with what arrived.
TEST_F(CommandLine, ADestinationThatGoesAwayMidSendIsNoSuccess) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP()
            << "skipped: an ALSA sequencer is present; the program sends there, not to the test JACK server";
    }
    // Periods of 85 ms: a send waits three of them before it counts a new connection, and the
    // receiver has undone ours long before, as a destination killed at that moment would.
    PrivateJackServer server(PrivateJackServer::besideTestServer("cli"), 4096);
    // At 48 kHz, 4096 frames last about 85.3 ms, so three periods come to about 256 ms, which
    // leaves the receiver ample time to disconnect. A server that does not start is a limit of the
    // machine, so the test is skipped and not failed.
    if (!server.start()) {
        GTEST_SKIP() << "skipped: a JACK server of this test's own did not start (all JACK slots taken?)";
    }
    // Must follow the start of the server and come before the receivers, which would otherwise
    // open on the shared test server.
    const JackServerChoice choice(server.name());
    const std::vector<int> bayati = {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25};
    // Whichever way it goes, the answer must be true: success only if the whole scale arrived,
    // otherwise exit 1 and one line that says so.
    int failedRuns = 0;
    // Three rounds give the race several chances; each uses a fresh receiver, as the last one has
    // already dropped its connection.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        VanishingJackReceiver receiver("cli-vanishing");
        ASSERT_TRUE(receiver.isOpen()) << "the test's JACK server refused the receiver";
        const ProgramRun result =
            run({"--send", "Bayati", "--to", QString::fromStdString(receiver.portName())});
        ASSERT_TRUE(result.finished);
        const Messages arrived = receiver.received();
        EXPECT_EQ(result.out.toStdString(), "");
        // Exit code 0 is a claim that the whole scale was delivered, so all twelve messages must
        // be there, in order, with nothing on standard error.
        if (result.exitCode == 0) {
            EXPECT_EQ(arrived, scaleMessages("Kronos 3", 0, bayati))
                << "reported sent, but the receiver did not get the scale";
            EXPECT_EQ(result.err.toStdString(), "");
            continue;
        }
        ++failedRuns;
        // Goes into the test report. A later round that fails replaces the value, so the report
        // keeps the last error.
        RecordProperty("error", result.err.toStdString());
        EXPECT_EQ(result.exitCode, 1);
        // Some notes may have arrived before the connection went, but not all twelve: a complete
        // delivery must not be reported as failed.
        EXPECT_LT(arrived.size(), 12u) << "all arrived, yet reported as failed";
        const std::string err = result.err.toStdString();
        // rfind with position 0 looks at the start of the text alone, so this is a "starts with"
        // check.
        EXPECT_EQ(err.rfind("velqora: MIDI send failed", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.back(), '\n') << err;
    }
    // The count is reported and not asserted, since a round in which the send wins the race is
    // also valid.
    RecordProperty("failedRuns", failedRuns);
}

// A server that is alive but answers nothing (stopped, or hung) is said to be so, on one line
// and with exit 1, by a send and by a listing; once it runs again the same send goes through.
TEST_F(CommandLine, AStoppedServerIsSaidNotToAnswer) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP()
            << "skipped: an ALSA sequencer is present; the program sends there, not to the test JACK server";
    }
    PrivateJackServer server(PrivateJackServer::besideTestServer("cli"));
    if (!server.start()) {
        GTEST_SKIP() << "skipped: a JACK server of this test's own did not start (all JACK slots taken?)";
    }
    const JackServerChoice choice(server.name());
    // Opened while the server still answers: a client cannot register its port with a paused
    // server. The name is then known for the send.
    JackReceiver receiver("cli-stopped");
    ASSERT_TRUE(receiver.isOpen()) << "the test's JACK server refused the receiver";
    const QStringList send = {"--send", "Bayati", "--to", QString::fromStdString(receiver.portName())};
    server.pause();
    // A program that waited on the server without limit would run into the time bound of
    // runProgram and fail at `finished`.
    for (const QStringList& arguments : {send, QStringList{"--list-destinations"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun result = run(arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out.toStdString(), "");
        const std::string err = result.err.toStdString();
        EXPECT_NE(err.find("the MIDI server does not answer"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    server.resume();
    // The same arguments as before the pause, so the earlier failure is shown to come from the
    // server's state and not from the command line.
    const ProgramRun result = run(send);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const std::vector<int> bayati = {0, -50, -50, 0, -25, 0, -50, 0, -50, -50, -50, -25};
    EXPECT_EQ(receiver.waitForMessages(12), scaleMessages("Kronos 3", 0, bayati));
}

TEST_F(CommandLine, RefusalsSayWhyOnOneLineAndSendNothing) {
    JackReceiver receiver("cli-refusals");
    ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
    const QString to = QString::fromStdString(receiver.portName());
    writeLibrary({TuningPreset{newPresetId(), "Mine", "Custom", 0, std::vector<int>(12, 5)},
                  TuningPreset{newPresetId(), "MINE", "Custom", 0, std::vector<int>(12, 7)}});
    const QString missing =
        QString::fromStdString((std::filesystem::path(home.path().toStdString()) / "gone.scl").string());
    const QString five = scalaFile("five.scl", fiveNoteScale);
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string lineStart;      // the one line on stderr starts so
        std::string mentions = {};  // and holds this
    };
    const Case cases[] = {
        {{"--send", "Mine", "--to", "nowhere:in"}, 1, "velqora: no MIDI destination named \"nowhere:in\""},
        {{"--send", "Yours", "--to", to}, 1, "velqora: no preset named \"Yours\" in the library"},
        {{"--send", "mine", "--to", to},
         1,
         "velqora: \"mine\" names more than one preset in another case; give its exact name"},
        {{"--send", "Mine", "--to", to, "--instrument", "Kronos"},
         1,
         "velqora: unsupported instrument \"Kronos\""},
        {{"--send", "Mine", "--to", to, "--instrument", "kronos"},
         1,
         "velqora: unsupported instrument \"Kronos\""},
        {{"--send", "Mine", "--to", to, "--instrument", "Kronos 4"},
         1,
         "velqora: unsupported instrument \"Kronos 4\""},
        {{"--send", "Mine", "--to", to, "--slot", "16"}, 2, "velqora: slot 16 is out of range (0 to 15)"},
        {{"--send", "Mine", "--to", to, "--slot", "-1"}, 2, "velqora: slot -1 is out of range (0 to 15)"},
        {{"--send", "Mine", "--to", to, "--slot", "99999999999"},
         2,
         "velqora: slot 99999999999 is out of range (0 to 15)"},
        {{"--send", "Mine", "--to", to, "--slot", "two"},
         2,
         "velqora: --slot takes a whole number, not \"two\""},
        {{"--send", "Mine", "--to", to, "--kbm", "a.kbm"}, 2, "velqora: --kbm goes with a .scl SOURCE"},
        {{"--send", "Mine"}, 2, "velqora: --send needs --to NAME"},
        {{"--to", to}, 2, "velqora: --to goes with --send"},
        {{"--slot", "3"}, 2, "velqora: --slot goes with --send"},
        {{"--send", "Mine", "--to", to, "--channel", "0"},
         2,
         "velqora: --channel takes a number from 1 to 16, not \"0\""},
        {{"--send", "Mine", "--to", to, "--channel", "17"},
         2,
         "velqora: --channel takes a number from 1 to 16, not \"17\""},
        {{"--send", "Mine", "--to", to, "--channel", "ten"},
         2,
         "velqora: --channel takes a number from 1 to 16, not \"ten\""},
        {{"--channel", "3"}, 2, "velqora: --channel goes with --send"},
        {{"--send", "Mine", "--to", to, "--mts-format", "bulk"},
         2,
         "velqora: --mts-format goes with --instrument \"MIDI Tuning Standard\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--mts-format", "octave"},
         2,
         "velqora: --mts-format takes scale2, scale1, note or bulk, not \"octave\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--device", "127"},
         2,
         "velqora: --device takes all or a number from 0 to 126, not \"127\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--device", "-1"},
         2,
         "velqora: --device takes all or a number from 0 to 126, not \"-1\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--program", "128"},
         2,
         "velqora: --program takes a number from 0 to 127, not \"128\""},
        // The scale/octave forms have no tuning program and no A4 of their own.
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--program", "5"},
         2,
         "velqora: --program goes with --mts-format note or bulk, not scale2"},
        {{"--send", "Mine", "--to", to, "--instrument", "midi tuning standard", "--mts-format", "SCALE1",
          "--a4", "442"},
         2,
         "velqora: --a4 goes with --mts-format note or bulk, not scale1"},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--a4", "399.9"},
         2,
         "velqora: --a4 takes a frequency from 400 to 480 Hz, not \"399.9\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--a4", "480.01"},
         2,
         "velqora: --a4 takes a frequency from 400 to 480 Hz, not \"480.01\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--a4", "4e2"},
         2,
         "velqora: --a4 takes a frequency from 400 to 480 Hz, not \"4e2\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--mts-format", "note",
          "--select-program", "17"},
         2,
         "velqora: --select-program takes a MIDI channel from 1 to 16, not \"17\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--mts-format", "bulk",
          "--select-program", "0"},
         2,
         "velqora: --select-program takes a MIDI channel from 1 to 16, not \"0\""},
        {{"--send", "Mine", "--to", to, "--instrument", "MIDI Tuning Standard", "--select-program", "1"},
         2,
         "velqora: --select-program goes with --mts-format note or bulk, not scale2"},
        {{"--send", "Mine", "--to", to, "--select-program", "1"},
         2,
         "velqora: --select-program goes with --instrument \"MIDI Tuning Standard\""},
        {{"--a4", "440"}, 2, "velqora: --a4 goes with --send"},
        {{"--send"}, 2, "velqora: Missing value after '--send'."},
        {{"--send", "Mine", "--to", to, "--loud"}, 2, "velqora: Unknown option 'loud'."},
        {{"--list-destinations", "--send", "Mine"},
         2,
         "velqora: --list-destinations and --send are separate"},
        {{"--list-destinations", "scale.scl"}, 2, "velqora: files to import open the window"},
        {{"--list-presets", "--send", "Mine", "--to", to},
         2,
         "velqora: --list-presets and --send are separate"},
        {{"--list-presets", "scale.scl"}, 2, "velqora: files to import open the window"},
        // One run sends one tuning: a second value never quietly wins.
        {{"--send", "Mine", "--send", "Yours", "--to", to}, 2, "velqora: --send is given more than once"},
        {{"--send", "Mine", "--to", to, "--to", to}, 2, "velqora: --to is given more than once"},
        {{"--send", "Mine", "--to", to, "--slot", "1", "--slot=2"},
         2,
         "velqora: --slot is given more than once"},
        // A file that is not a scale is not taken for a missing preset.
        {{"--send", "notes.txt", "--to", to},
         1,
         "velqora: \"notes.txt\" is not a Scala scale (.scl) and no preset has that name"},
        {{"--send", scalaFile("notes", "C D E\n"), "--to", to},
         1,
         "velqora: ",
         "is not a Scala scale (.scl)"},
        {{"--send", scalaFile("d.kbm", tonicOnD), "--to", to}, 1, "velqora: ", "is not a Scala scale (.scl)"},
        {{"--send", missing, "--to", to}, 1, "velqora: ", "gone.scl"},
        {{"--send", five, "--to", to}, 1, "velqora: ", "5 notes"},
        {{"--send", five, "--to", to, "--kbm", missing.chopped(3) + "kbm"}, 1, "velqora: ", "gone.kbm"},
        // What the file holds is quoted with its control characters escaped: it never retitles
        // or clears the terminal.
        {{"--send", scalaFile("codes.scl", "codes\n 12\n \x1b]0;owned\x07\x1b[2J\n"), "--to", to},
         1,
         "velqora: ",
         "\\x1b]0;owned\\x07\\x1b[2J"},
    };
    const auto before = contentsOf(dataFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun result = run(c.arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out.toStdString(), "");
        const std::string err = result.err.toStdString();
        EXPECT_EQ(err.rfind(c.lineStart, 0), 0u) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.back(), '\n');
        EXPECT_TRUE(std::none_of(err.begin(), err.end() - 1, [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        })) << "a control character reached the terminal";
    }
    EXPECT_TRUE(receiver.settle().empty());
    EXPECT_EQ(contentsOf(dataFolder()), before);
}

// A library that is there but cannot be read is said to be so before a built-in preset of that
// name is sent in its stead.
TEST_F(CommandLine, AnUnreadableLibraryIsSaidBeforeTheBuiltInPresetIsSent) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP() << "skipped: this machine has an ALSA sequencer, which the program prefers to the "
                        "test JACK server";
    }
    JackReceiver receiver("cli-fallback");
    ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
    std::filesystem::create_directories(dataFolder());
    // The file exists but is not valid JSON, which differs from having no library: there the
    // built-in list is used without a word.
    std::ofstream(libraryFilePath(dataFolder()), std::ios::binary) << "{ not a library";
    const ProgramRun result =
        run({"--send", "Bayati", "--to", QString::fromStdString(receiver.portName()), "--slot", "2"});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The whole text is compared, yet the exit code is 0: this line is a notice and the send still
    // succeeds.
    EXPECT_EQ(result.err.toStdString(),
              "velqora: the preset library (presets.json) could not be read; looking for \"Bayati\" among "
              "the built-in presets\n");
    // The count is enough here; the bytes of a built-in preset are compared in the send test
    // above.
    EXPECT_EQ(receiver.waitForMessages(12).size(), 12u);
}

// A library tuning is sent by its name, as a preset is.
TEST_F(CommandLine, SendsALibraryTuningByItsName) {
    if (alsaSequencerPresent()) {
        GTEST_SKIP() << "skipped: this machine has an ALSA sequencer, which the program prefers to the "
                        "test JACK server";
    }
    JackReceiver receiver("cli-library");
    ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
    const std::string name = "Rast (Turkish, AEU)";
    // Written in another case, as a preset's name may be.
    const ProgramRun result = run({"--send", QStringLiteral("rast (turkish, aeu)"), "--to",
                                   QString::fromStdString(receiver.portName()), "--slot", "4"});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err.toStdString(), "");
    EXPECT_EQ(receiver.waitForMessages(12),
              scaleMessages("Kronos 3", 4, libraryTuningNamed(name)->preset.cents));
}

TEST_F(CommandLine, ListsThePresetsSendTakes) {
    QStringList library;
    for (const LibraryTuning& tuning : maqamLibrary()) {
        library << QString::fromStdString(tuning.preset.name);
    }
    const auto lines = [this](int exitCode) {
        const ProgramRun result = run({"--list-presets"});
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, exitCode);
        return std::pair(QString::fromUtf8(result.out).split(u'\n'), result.err.toStdString());
    };
    {
        SCOPED_TRACE("no library: the built-in list");
        const auto [out, err] = lines(0);
        EXPECT_EQ(err, "");
        QStringList expected;
        for (const TuningPreset& preset : factoryPresets()) {
            expected << QString::fromStdString(preset.name);
        }
        // The built-in names exactly as before, the library's after them.
        EXPECT_EQ(out, expected + library + QStringList{QString()}) << out.join('|').toStdString();
        EXPECT_EQ(out.front(), QStringLiteral("Equal Temperament"));
        EXPECT_EQ(out.back(), QString()) << "the last line ends with a line break";
    }
    {
        SCOPED_TRACE("the user's library, in its order");
        writeLibrary({TuningPreset{newPresetId(), "Studio Ⅱ", "Custom", 4, std::vector<int>(12, 1)},
                      TuningPreset{newPresetId(), "Rast on G", "Rast", 7, std::vector<int>(12, 0)}});
        const auto before = contentsOf(dataFolder());
        const auto [out, err] = lines(0);
        EXPECT_EQ(err, "");
        EXPECT_EQ(out, QStringList({"Studio Ⅱ", "Rast on G"}) + library + QStringList{QString()});
        EXPECT_EQ(contentsOf(dataFolder()), before);
    }
    {
        SCOPED_TRACE("a library that cannot be read is said, not replaced by the built-in list");
        std::ofstream(libraryFilePath(dataFolder()), std::ios::binary) << "{ not json";
        const auto [out, err] = lines(1);
        EXPECT_EQ(out, QStringList{QString()});
        EXPECT_EQ(err.rfind("velqora: the preset library ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
}  // namespace velqora::test
