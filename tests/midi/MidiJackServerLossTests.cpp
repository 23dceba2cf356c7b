// The JACK server going away under a running program, stopping to answer, and coming back.
// The test runs a JACK server of its own, so it can kill and stop it without disturbing the
// other tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "JackMessages.h"
#include "JackPatchbay.h"
#include "PrivateJackServer.h"
#include "StderrCapture.h"
#include "midi/BoundedMidiService.h"
#include "midi/JackMidiService.h"
#include "midi/MIDIManager.h"
#include "support/Eventually.h"
#include "support/JackReceiver.h"
#include "support/SelectDestination.h"

namespace velqora {
namespace {

using test::Bytes;
using test::eventually;
using test::JackReceiver;
using test::tuningMessage;

// Polls `done` for a few seconds; a hang shows up as a failed expectation, not a stuck test.
TEST(MidiJackServerLoss, KilledServerFailsQuietlyAndARestartedOneIsFoundAgain) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("kill"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    auto receiver = std::make_unique<JackReceiver>("velqora-receiver");
    ASSERT_TRUE(receiver->isOpen());
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    ASSERT_TRUE(test::selectDestination(midi, receiver->portName()));
    midi.send(std::vector<int>(12, 3), 2, "Kronos 3");
    EXPECT_EQ(receiver->waitForMessages(12).size(), 12u);

    server.kill();
    // Every JACK client of a process must be closed before any can reach a new server.
    receiver->close();
    EXPECT_TRUE(eventually([&] {
        midi.sendNote(4, 4, 2, "Kronos 3");
        return midi.status().starts_with("MIDI send failed");
    }));
    EXPECT_EQ(midi.status(), "MIDI send failed: the MIDI server stopped (-6)");
    midi.send(std::vector<int>(12, 1), 2, "Nautilus");
    EXPECT_EQ(midi.status(), "MIDI send failed: the MIDI server stopped (-6)");

    midi.refresh();
    EXPECT_TRUE(midi.names().empty());
    midi.sendNote(0, 0, 0, "Kronos 3");
    EXPECT_EQ(midi.status(), "Select a MIDI destination first.");

    // Our client of the dead server is closed by now; a refresh still finds no server.
    midi.refresh();
    EXPECT_TRUE(midi.names().empty());

    ASSERT_TRUE(server.start()) << "jackd did not restart";
    JackReceiver again("velqora-receiver");
    ASSERT_TRUE(again.isOpen());
    midi.refresh();
    ASSERT_TRUE(test::selectDestination(midi, again.portName()));
    midi.send({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -5}, 6, "Nautilus");
    EXPECT_EQ(midi.status(), "12 notes sent \u2022 Scale 06");
    std::vector<Bytes> expected;
    expected.reserve(12);
    for (int note = 0; note < 12; ++note) {
        expected.push_back(
            tuningMessage("Nautilus", 6, note, note < 11 ? Bytes{0, 0, 5} : Bytes{0x7F, 0x7F, 0x7B}));
    }
    EXPECT_EQ(again.waitForMessages(12), expected);

    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

TEST(MidiJackServerLoss, NoServerAtStartThenOneStartsAndRefreshFindsIt) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("late"));
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    EXPECT_TRUE(midi.names().empty());
    midi.sendNote(0, 0, 0, "Kronos 3");
    EXPECT_EQ(midi.status(), "Select a MIDI destination first.");

    ASSERT_TRUE(server.start()) << "jackd did not start";
    // After this process failed to reach a server, libjack sometimes refuses the first client
    // opened just after the server came up; a moment later it connects. The receiver retries
    // for that reason, and so does the user, with "Refresh".
    std::unique_ptr<JackReceiver> receiver;
    // Looked at every 100 ms for up to 10 s: a loaded machine may take seconds.
    for (int attempt = 0; attempt < 100 && !(receiver && receiver->isOpen()); ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        receiver = std::make_unique<JackReceiver>("velqora-receiver");
    }
    ASSERT_TRUE(receiver->isOpen());
    bool found = false;
    int refreshes = 0;
    for (; refreshes < 100 && !found; ++refreshes) {
        if (refreshes > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        midi.refresh();
        found = test::selectDestination(midi, receiver->portName());
    }
    ASSERT_TRUE(found);
    RecordProperty("refreshes", refreshes);
    midi.sendNote(3, 33, 3, "Kronos 2");
    EXPECT_EQ(receiver->waitForMessages(1), std::vector<Bytes>{tuningMessage("Kronos 2", 3, 3, {0, 0, 33})});

    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

// Runs `steps` one per turn of a Qt event loop in which a 20 ms timer ticks, as the window's
// own timers would; returns the longest time between two ticks, in milliseconds.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "velqora_midi_server_loss_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

qint64 longestTimerGapWhile(const std::vector<std::function<void()>>& steps) {
    application();

    QEventLoop loop;
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    std::size_t next = 0;
    std::function<void()> runNext = [&] {
        if (next == steps.size()) {
            longest = std::max(longest, sinceTick.elapsed());
            loop.quit();
            return;
        }
        steps[next++]();
        QTimer::singleShot(30, runNext);
    };
    ticker.start(20);
    sinceTick.start();
    QTimer::singleShot(0, runNext);
    loop.exec();
    return longest;
}

// A JACK server that is alive but answers nothing (stopped with SIGSTOP, or hung) held the
// window for minutes in opening the client and in connecting the port. Now every such call
// gives up after about 200 ms with "(-7)" and the event loop keeps turning; once the server
// runs again, Refresh finds it and sends arrive. A send reported as failed never arrives late.
TEST(MidiJackServerLoss, StoppedServerNeverHoldsTheEventLoopAndIsFoundAgainWhenItRuns) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("stopped"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    JackReceiver first("velqora-first");
    JackReceiver second("velqora-second");
    ASSERT_TRUE(first.isOpen() && second.isOpen());

    // Stopped before the program starts: the client cannot even be opened.
    server.pause();
    std::unique_ptr<MIDIManager> midi;
    const qint64 gapAtStart = longestTimerGapWhile({
        [&] { midi = std::make_unique<MIDIManager>(makeSystemMidiService(MidiBackend::Jack)); },
        [&] {
            EXPECT_EQ(midi->status(), "MIDI refresh failed (-7)");
            EXPECT_TRUE(midi->names().empty());
            midi->refresh();
            EXPECT_EQ(midi->status(), "MIDI refresh failed (-7)");
            midi->sendNote(0, 0, 0, "Kronos 3");
            EXPECT_EQ(midi->status(), "Select a MIDI destination first.");
        },
    });
    // Minutes without the bound; a few hundred milliseconds with it. Generous for a busy machine.
    EXPECT_LT(gapAtStart, 1500) << "the event loop was held";

    server.resume();
    EXPECT_TRUE(eventually([&] {
        midi->refresh();
        return test::selectDestination(*midi, first.portName());
    })) << "Refresh did not find the server again";
    midi->sendNote(1, 1, 1, "Kronos 3");
    EXPECT_EQ(midi->status(), "C\u266F +1\u00A2 sent \u2022 Scale 01");
    EXPECT_EQ(first.waitForMessages(1), std::vector<Bytes>{tuningMessage("Kronos 3", 1, 1, {0, 0, 1})});

    // Stopped while the program runs: choosing another destination starts connecting to it,
    // which the server leaves unanswered, and the first send to it fails.
    ASSERT_TRUE(test::selectDestination(*midi, first.portName()));
    midi->refresh();
    server.pause();
    const qint64 gapWhileRunning = longestTimerGapWhile({
        [&] { ASSERT_TRUE(test::selectDestination(*midi, second.portName())); },
        [&] {
            midi->sendNote(2, 2, 2, "Nautilus");
            EXPECT_EQ(midi->status(), "MIDI send failed: the MIDI server did not answer in time (-7)");
        },
        [&] {
            midi->refresh();
            EXPECT_EQ(midi->status(), "MIDI refresh failed (-7)");
            midi->send(std::vector<int>(12, 5), 2, "Nautilus");
            EXPECT_EQ(midi->status(), "MIDI send failed: the MIDI server did not answer in time (-7)");
        },
    });
    EXPECT_LT(gapWhileRunning, 1500) << "the event loop was held";

    server.resume();
    EXPECT_TRUE(eventually([&] {
        midi->setStatus("Ready");
        midi->refresh();
        return midi->status() == "Ready";
    })) << "Refresh did not find the server again";
    ASSERT_TRUE(test::selectDestination(*midi, second.portName()));
    midi->sendNote(3, -3, 2, "Nautilus");
    EXPECT_EQ(midi->status(), "D\u266F -3\u00A2 sent \u2022 Scale 02");
    second.waitForMessages(1);
    EXPECT_EQ(second.settle(std::chrono::milliseconds(300)),
              std::vector<Bytes>{tuningMessage("Nautilus", 2, 3, {0x7F, 0x7F, 0x7D})});
    EXPECT_EQ(first.settle(std::chrono::milliseconds(0)).size(), 1u);

    midi.reset();
    first.close();
    second.close();
    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

// A server with long periods (4096 frames, 85 ms) takes several of them to let a client join
// its cycles and connect: every wait of ours grows with the period, and the whole scale arrives.
TEST(MidiJackServerLoss, AServerWithLongPeriodsGetsEverySend) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("long"), 4096);
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    {
        JackReceiver receiver("velqora-receiver");
        ASSERT_TRUE(receiver.isOpen());
        MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
        ASSERT_TRUE(test::selectDestination(midi, receiver.portName()));
        midi.send(std::vector<int>(12, 7), 3, "Kronos 3");
        EXPECT_EQ(midi.status(), "12 notes sent \u2022 Scale 03");
        EXPECT_EQ(midi.finishSending(), 0) << midi.status();
        std::vector<Bytes> expected;
        for (int note = 0; note < 12; ++note) {
            expected.push_back(tuningMessage("Kronos 3", 3, note, {0, 0, 7}));
        }
        EXPECT_EQ(receiver.waitForMessages(12, std::chrono::seconds(10)), expected);
    }
    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

// A send to a server that stopped cycling (SIGSTOP) is handed over at once, and then cannot go
// out: shortly after, the status says the send failed, and once the server runs again the
// message never arrives late. Later sends arrive; a killed server's failure says it went away.
TEST(MidiJackServerLoss, SendsToAServerThatStoppedCyclingAreReportedAsFailed) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("stall"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);
    QCoreApplication& app = application();

    test::StderrCapture capture;
    auto receiver = std::make_unique<JackReceiver>("velqora-receiver");
    ASSERT_TRUE(receiver->isOpen());
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    ASSERT_TRUE(test::selectDestination(midi, receiver->portName()));
    midi.sendNote(1, 1, 1, "Kronos 3");
    const std::vector<Bytes> expected = {tuningMessage("Kronos 3", 1, 1, {0, 0, 1})};
    EXPECT_EQ(receiver->waitForMessages(1), expected);

    // A cycle under way when the signal came still runs to its end, and what it carried arrives:
    // notes are sent until one is reported as failed.
    server.pause();
    std::vector<Bytes> whileStopped;
    EXPECT_TRUE(eventually(
        [&] {
            app.processEvents();
            if (midi.status() == "MIDI send failed: the MIDI server did not answer in time (-7)") {
                return true;
            }
            const int cents = static_cast<int>(whileStopped.size() % 100);
            midi.sendNote(2, cents, 2, "Kronos 3");
            whileStopped.push_back(tuningMessage("Kronos 3", 2, 2, {0, 0, static_cast<std::uint8_t>(cents)}));
            return false;
        },
        std::chrono::seconds(10)))
        << midi.status();
    EXPECT_GT(midi.failedSends(), 0u);
    server.resume();
    const Bytes last = tuningMessage("Kronos 3", 3, 3, {0, 0, 3});
    EXPECT_TRUE(eventually([&] {
        midi.sendNote(3, 3, 3, "Kronos 3");
        return midi.finishSending() == 0;
    }));
    EXPECT_EQ(midi.status(), "D\u266F +3\u00A2 sent \u2022 Scale 03");
    ASSERT_TRUE(eventually([&] {
        const std::vector<Bytes> sofar = receiver->waitForMessages(0);
        return !sofar.empty() && sofar.back() == last;
    }));
    std::vector<Bytes> arrived = receiver->settle(std::chrono::milliseconds(300));
    // The first note, what the last cycle before the stop carried, then the note after it (tried
    // again while the server came back, perhaps): a send reported as failed never arrives.
    ASSERT_GE(arrived.size(), 2u);
    EXPECT_EQ(arrived.front(), expected.front());
    while (arrived.size() > 2 && arrived[arrived.size() - 2] == last) {
        arrived.pop_back();
    }
    const std::vector<Bytes> carried(arrived.begin() + 1, arrived.end() - 1);
    EXPECT_LT(carried.size(), whileStopped.size()) << "a send reported as failed arrived";
    EXPECT_TRUE(std::equal(carried.begin(), carried.end(), whileStopped.begin()))
        << carried.size() << " carried of " << whileStopped.size() << "; arrived " << arrived.size();

    server.kill();
    receiver->close();
    EXPECT_TRUE(eventually([&] {
        midi.sendNote(4, 4, 2, "Kronos 3");
        return midi.status().starts_with("MIDI send failed");
    }));
    EXPECT_EQ(midi.status(), "MIDI send failed: the MIDI server stopped (-6)");

    // JACK frees a killed server's slot in its shared memory (it has eight) only when a server
    // of the same name starts again; stopped normally at the end, this one leaves none behind.
    EXPECT_TRUE(server.start()) << "jackd did not restart";

    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

// A message counts as delivered only if the destination is still there a cycle after the one
// that carried it: a client that went away just then may never have read it. Periods of 170 ms
// leave a receiver that closes as soon as the scale reached it ample time to be gone before the
// next cycle looks; one that stays has its send confirmed.
TEST(MidiJackDestinationLoss, ADestinationGoneBeforeTheNextCycleIsNotConfirmed) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("leave"), 8192);
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);
    test::StderrCapture capture;
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack, std::chrono::seconds(10)));
    const std::vector<int> scale(12, 7);
    {
        JackReceiver stays("velqora-stays");
        ASSERT_TRUE(stays.isOpen());
        midi.refresh();
        ASSERT_TRUE(test::selectDestination(midi, stays.portName()));
        midi.send(scale, 0, "Kronos 3");
        EXPECT_EQ(midi.finishSending(), 0);
        EXPECT_EQ(stays.waitForMessages(12).size(), 12u);
        EXPECT_EQ(midi.status(), "12 notes sent \u2022 Scale 00");
    }
    JackReceiver leaves("velqora-leaves");
    ASSERT_TRUE(leaves.isOpen());
    midi.refresh();
    ASSERT_TRUE(test::selectDestination(midi, leaves.portName()));
    midi.send(scale, 1, "Kronos 3");
    ASSERT_EQ(leaves.waitForMessages(12).size(), 12u);
    leaves.close();
    EXPECT_EQ(midi.finishSending(), midi_error::notConfirmed);
    EXPECT_EQ(midi.status(), "MIDI send not confirmed: the destination went away (-8)");
    EXPECT_EQ(capture.release(), "");
}

}  // namespace
}  // namespace velqora
