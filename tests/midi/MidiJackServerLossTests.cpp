// The JACK server going away under a running program, and coming back. The test runs a JACK
// server of its own, so it can kill it without disturbing the other tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "JackMessages.h"
#include "PrivateJackServer.h"
#include "StderrCapture.h"
#include "midi/MIDIManager.h"
#include "midi/RtMidiService.h"
#include "support/JackReceiver.h"
#include "support/SelectDestination.h"

namespace velqora {
namespace {

using test::Bytes;
using test::JackReceiver;
using test::tuningMessage;

// Polls `done` for a few seconds; a hang shows up as a failed expectation, not a stuck test.
template <typename Condition>
bool eventually(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(MidiJackServerLoss, KilledServerFailsQuietlyAndARestartedOneIsFoundAgain) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("kill"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);

    test::StderrCapture capture;
    auto receiver = std::make_unique<JackReceiver>("velqora-receiver");
    ASSERT_TRUE(receiver->isOpen());
    auto owned = std::make_unique<RtMidiService>(MidiBackend::Jack);
    RtMidiService& service = *owned;
    MIDIManager midi(std::move(owned));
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

    // Until the old clients are closed nothing here could reach the new server.
    ASSERT_TRUE(eventually([&] { return !service.closingStoppedClients(); }));
    midi.refresh();
    EXPECT_TRUE(midi.names().empty());

    ASSERT_TRUE(server.start()) << "jackd did not restart";
    JackReceiver again("velqora-receiver");
    ASSERT_TRUE(again.isOpen());
    midi.refresh();
    ASSERT_TRUE(test::selectDestination(midi, again.portName()));
    midi.send({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -5}, 6, "Nautilus");
    EXPECT_EQ(midi.status(), "B -5\u00A2 sent \u2022 Scale 06");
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

}  // namespace
}  // namespace velqora
