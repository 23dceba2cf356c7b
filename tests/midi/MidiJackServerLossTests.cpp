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
    EXPECT_EQ(midi.status(), "MIDI send failed (-6)");
    midi.send(std::vector<int>(12, 1), 2, "Nautilus");
    EXPECT_EQ(midi.status(), "MIDI send failed (-6)");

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
    for (int attempt = 0; attempt < 20 && !(receiver && receiver->isOpen()); ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        receiver = std::make_unique<JackReceiver>("velqora-receiver");
    }
    ASSERT_TRUE(receiver->isOpen());
    bool found = false;
    int refreshes = 0;
    for (; refreshes < 20 && !found; ++refreshes) {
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
qint64 longestTimerGapWhile(const std::vector<std::function<void()>>& steps) {
    static int argc = 1;
    static char name[] = "velqora_midi_server_loss_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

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
            EXPECT_EQ(midi->status(), "MIDI send failed (-7)");
        },
        [&] {
            midi->refresh();
            EXPECT_EQ(midi->status(), "MIDI refresh failed (-7)");
            midi->send(std::vector<int>(12, 5), 2, "Nautilus");
            EXPECT_EQ(midi->status(), "MIDI send failed (-7)");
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
    EXPECT_EQ(second.settle(std::chrono::milliseconds(300)),
              std::vector<Bytes>{tuningMessage("Nautilus", 2, 3, {0x7F, 0x7F, 0x7D})});
    EXPECT_EQ(first.settle(std::chrono::milliseconds(0)).size(), 1u);

    midi.reset();
    first.close();
    second.close();
    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

// Waits until our client has left the process cycles (its port lost its connection), asked
// through a patchbay client that is closed again before anything is done to the server.
bool outOfTheCycles() {
    const test::Patchbay patchbay;
    return patchbay.isOpen() &&
           eventually([&] { return patchbay.connectionsOf("VELQORA:MIDI OUT").empty(); });
}

// The client leaves the process cycles while nothing is sent; a server that stops answering
// or dies meanwhile gives the same failures as it does to a client in the cycles, and a send
// reported as failed never arrives later.
TEST(MidiJackServerLoss, OutOfTheCyclesAStoppedOrKilledServerFailsAsInThem) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("idle"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    auto receiver = std::make_unique<JackReceiver>("velqora-receiver");
    ASSERT_TRUE(receiver->isOpen());
    MIDIManager midi(std::make_unique<BoundedMidiService>(
        std::make_unique<JackMidiService>(std::chrono::milliseconds(100))));
    ASSERT_TRUE(test::selectDestination(midi, receiver->portName()));
    midi.sendNote(1, 1, 1, "Kronos 3");
    std::vector<Bytes> expected = {tuningMessage("Kronos 3", 1, 1, {0, 0, 1})};
    EXPECT_EQ(receiver->waitForMessages(1), expected);

    // Stopped: joining the cycles again waits on the server, and the send gives up.
    ASSERT_TRUE(outOfTheCycles());
    server.pause();
    midi.sendNote(2, 2, 2, "Kronos 3");
    EXPECT_EQ(midi.status(), "MIDI send failed (-7)");
    server.resume();
    EXPECT_TRUE(eventually([&] {
        midi.sendNote(3, 3, 3, "Kronos 3");
        return midi.status() == "D♯ +3¢ sent • Scale 03";
    }));
    expected.push_back(tuningMessage("Kronos 3", 3, 3, {0, 0, 3}));
    receiver->waitForMessages(2);
    EXPECT_EQ(receiver->settle(std::chrono::milliseconds(300)), expected) << "the failed send arrived";

    // Killed: the failure says the server went away.
    ASSERT_TRUE(outOfTheCycles());
    server.kill();
    receiver->close();
    EXPECT_TRUE(eventually([&] {
        midi.sendNote(4, 4, 2, "Kronos 3");
        return midi.status().starts_with("MIDI send failed");
    }));
    EXPECT_EQ(midi.status(), "MIDI send failed (-6)");

    // JACK frees a killed server's slot in its shared memory (it has eight) only when a server
    // of the same name starts again; stopped normally at the end, this one leaves none behind.
    EXPECT_TRUE(server.start()) << "jackd did not restart";

    EXPECT_EQ(capture.release(), "") << "the MIDI libraries printed something";
}

}  // namespace
}  // namespace velqora
