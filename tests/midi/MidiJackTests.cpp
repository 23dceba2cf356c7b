// What reaches an instrument: MIDIManager on the real JACK service sends to a JACK MIDI input
// of the test, on the private test server, and the bytes that arrive are compared.
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "JackMessages.h"
#include "JackPatchbay.h"
#include "StderrCapture.h"
#include "midi/MIDIManager.h"
#include "support/Eventually.h"
#include "support/JackReceiver.h"
#include "support/SelectDestination.h"
#include "support/TestMidiService.h"

namespace velqora {
namespace {

using test::Bytes;
using test::eventually;
using test::JackReceiver;
using test::Patchbay;
using test::tuningMessage;

class MidiOverJack : public ::testing::Test {
  protected:
    void SetUp() override { capture_ = std::make_unique<test::StderrCapture>(); }

    void TearDown() override {
        midi.reset();
        receivers_.clear();
        EXPECT_EQ(capture_->release(), "") << "the MIDI libraries printed something";
    }

    JackReceiver& openReceiver(const std::string& name) {
        receivers_.push_back(std::make_unique<JackReceiver>(name));
        EXPECT_TRUE(receivers_.back()->isOpen()) << "is the test JACK server running?";
        return *receivers_.back();
    }

    void makeManager() { midi = std::make_unique<MIDIManager>(test::makeTestMidiService()); }

    void select(const JackReceiver& receiver) {
        ASSERT_TRUE(test::selectDestination(*midi, receiver.portName()))
            << receiver.portName() << " is not among the destinations";
    }

    std::unique_ptr<MIDIManager> midi;

  private:
    std::unique_ptr<test::StderrCapture> capture_;
    std::vector<std::unique_ptr<JackReceiver>> receivers_;
};

TEST_F(MidiOverJack, NotesArriveAsTheirMessagesAndReportTheirStatus) {
    struct Case {
        std::string instrument;
        int slot;
        int note;
        int cents;
        std::optional<Bytes> arrives;       // nothing sent when empty
        std::optional<std::string> status;  // unchanged when empty
    };
    const Bytes none;
    const Case cases[] = {
        {"Kronos 3", 3, 1, 12,
         Bytes{0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00, 0x03, 0x26, 0x01, 0x00, 0x00, 0x0C, 0xF7},
         "C\u266F +12\u00A2 sent \u2022 Scale 03"},
        {"Nautilus", 0, 11, -14,
         Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x5D, 0x43, 0x0F, 0x00, 0x00, 0x2E, 0x0B, 0x7F, 0x7F, 0x72,
               0xF7},
         "B -14\u00A2 sent \u2022 Scale 00"},
        {"Kronos 3", 15, 0, 0,
         Bytes{0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00, 0x0F, 0x26, 0x00, 0x00, 0x00, 0x00, 0xF7},
         "C +0\u00A2 sent \u2022 Scale 15"},
        {"Kronos 2", 15, 0, 0,
         Bytes{0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00, 0x0F, 0x26, 0x00, 0x00, 0x00, 0x00, 0xF7},
         "C +0\u00A2 sent \u2022 Scale 15"},
        {"Kronos 2", 0, 2, 1, tuningMessage("Kronos 2", 0, 2, {0x00, 0x00, 0x01}),
         "D +1\u00A2 sent \u2022 Scale 00"},
        {"Kronos 2", 1, 3, 99, tuningMessage("Kronos 2", 1, 3, {0x00, 0x00, 0x63}),
         "D\u266F +99\u00A2 sent \u2022 Scale 01"},
        {"Kronos 3", 2, 4, -1, tuningMessage("Kronos 3", 2, 4, {0x7F, 0x7F, 0x7F}),
         "E -1\u00A2 sent \u2022 Scale 02"},
        {"Nautilus", 5, 5, -50, tuningMessage("Nautilus", 5, 5, {0x7F, 0x7F, 0x4E}),
         "F -50\u00A2 sent \u2022 Scale 05"},
        {"Nautilus", 10, 6, -99, tuningMessage("Nautilus", 10, 6, {0x7F, 0x7F, 0x1D}),
         "F\u266F -99\u00A2 sent \u2022 Scale 10"},
        {"Kronos 3", 7, 9, 150, tuningMessage("Kronos 3", 7, 9, {0x00, 0x00, 0x63}),
         "A +150\u00A2 sent \u2022 Scale 07"},
        {"Nautilus", 8, 10, -150, tuningMessage("Nautilus", 8, 10, {0x7F, 0x7F, 0x1D}),
         "A\u266F -150\u00A2 sent \u2022 Scale 08"},
        {"Kronos 3", 0, 12, 5, std::nullopt, std::nullopt},
        {"Kronos 3", 0, -1, 5, std::nullopt, std::nullopt},
        {"Nautilus", 16, 0, 5, std::nullopt, std::nullopt},
        {"Nautilus", -1, 0, 5, std::nullopt, std::nullopt},
        {"Kronos", 0, 0, 5, std::nullopt, "Unsupported instrument"},
        {"nautilus", 0, 0, 5, std::nullopt, "Unsupported instrument"},
    };

    JackReceiver& receiver = openReceiver("velqora-receiver");
    makeManager();
    select(receiver);
    std::vector<Bytes> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument + " slot " + std::to_string(c.slot) + " note " + std::to_string(c.note) +
                     " cents " + std::to_string(c.cents));
        const std::string before = midi->status();
        midi->sendNote(c.note, c.cents, c.slot, c.instrument);
        EXPECT_EQ(midi->status(), c.status.value_or(before));
        if (c.arrives) {
            expected.push_back(*c.arrives);
            EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
        }
    }
    // Nothing of the refused ones turns up late.
    EXPECT_EQ(receiver.settle(), expected);
}

TEST_F(MidiOverJack, TheThirdByteNamesTheGlobalChannelOfEitherLayout) {
    const Bytes kronosCSharpPlus12InSlot3 = {0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00,
                                             0x03, 0x26, 0x01, 0x00, 0x00, 0x0C, 0xF7};
    const Bytes nautilusBMinus14InSlot0 = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x5D, 0x43, 0x0F,
                                           0x00, 0x00, 0x2E, 0x0B, 0x7F, 0x7F, 0x72, 0xF7};
    struct Case {
        const char* instrument;
        int channel;
        std::uint8_t thirdByte;
    };
    const Case cases[] = {{"Kronos 3", 1, 0x30},  {"Kronos 3", 10, 0x39}, {"Kronos 3", 16, 0x3F},
                          {"Kronos 2", 10, 0x39}, {"Nautilus", 1, 0x30},  {"Nautilus", 10, 0x39},
                          {"Nautilus", 16, 0x3F}};
    JackReceiver& receiver = openReceiver("velqora-receiver");
    makeManager();
    select(receiver);

    std::vector<Bytes> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " channel " + std::to_string(c.channel));
        const bool nautilus = std::string(c.instrument) == "Nautilus";
        Bytes message = nautilus ? nautilusBMinus14InSlot0 : kronosCSharpPlus12InSlot3;
        message[2] = c.thirdByte;  // every other byte as on channel 1
        if (nautilus) {
            midi->sendNote(11, -14, 0, c.instrument, c.channel);
        } else {
            midi->sendNote(1, 12, 3, c.instrument, c.channel);
        }
        expected.push_back(message);
        EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
    }

    // A whole scale names the channel in each of its twelve messages.
    midi->send(std::vector<int>(12, 0), 4, "Nautilus", 16);
    for (int note = 0; note < 12; ++note) {
        Bytes message = tuningMessage("Nautilus", 4, note, {0x00, 0x00, 0x00});
        message[2] = 0x3F;
        expected.push_back(message);
    }
    EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);

    // A channel outside 1...16 sends nothing rather than another channel's message.
    const std::uint64_t failed = midi->failedSends();
    midi->sendNote(0, 0, 0, "Kronos 3", 0);
    midi->sendNote(0, 0, 0, "Kronos 3", 17);
    EXPECT_EQ(midi->failedSends(), failed + 2);
    EXPECT_EQ(receiver.settle(), expected);
}

TEST_F(MidiOverJack, WholeScalesArriveInOrderForEveryInstrument) {
    const std::vector<int> scale = {0, 1, -1, 12, -14, 99, -99, 150, -150, 50, -50, 7};
    const Bytes values[12] = {{0x00, 0x00, 0x00}, {0x00, 0x00, 0x01}, {0x7F, 0x7F, 0x7F}, {0x00, 0x00, 0x0C},
                              {0x7F, 0x7F, 0x72}, {0x00, 0x00, 0x63}, {0x7F, 0x7F, 0x1D}, {0x00, 0x00, 0x63},
                              {0x7F, 0x7F, 0x1D}, {0x00, 0x00, 0x32}, {0x7F, 0x7F, 0x4E}, {0x00, 0x00, 0x07}};
    JackReceiver& receiver = openReceiver("velqora-receiver");
    makeManager();
    select(receiver);

    std::vector<Bytes> expected;
    for (const auto& [instrument, slot] : {std::pair{"Kronos 2", 0}, {"Kronos 3", 9}, {"Nautilus", 15}}) {
        midi->send(scale, slot, instrument);
        for (int note = 0; note < 12; ++note) {
            expected.push_back(tuningMessage(instrument, slot, note, values[note]));
        }
    }
    EXPECT_EQ(midi->status(), "12 notes sent \u2022 Scale 15");
    receiver.waitForMessages(expected.size());
    EXPECT_EQ(receiver.settle(), expected);
}

TEST_F(MidiOverJack, TuningStandardGetsTheWholeScaleInOneMessageForAScaleAndForANote) {
    const std::vector<int> scale = {0, -50, 99, 14, -99, 1, -1, 150, -150, 50, -14, 7};
    const Bytes expected =
        test::octaveTuningMessage({8192, 4096, 16302, 9339, 82, 8274, 8110, 16383, 0, 12288, 7045, 8765});
    JackReceiver& receiver = openReceiver("velqora-receiver");
    makeManager();
    select(receiver);

    midi->send(scale, 0, "MIDI Tuning Standard");
    EXPECT_EQ(receiver.waitForMessages(1), std::vector<Bytes>{expected});
    EXPECT_EQ(midi->status(), "12 notes sent \u2022 MTS");

    midi->sendNoteTo(midi->selectedDestination(), scale, 3, 12, "MIDI Tuning Standard");
    EXPECT_EQ(receiver.waitForMessages(2), (std::vector<Bytes>{expected, expected}));
    EXPECT_EQ(midi->status(), "D\u266F +14\u00A2 sent \u2022 MTS");
    EXPECT_EQ(receiver.settle().size(), 2u);
}

TEST_F(MidiOverJack, NoDestinationRefusesToSend) {
    makeManager();
    EXPECT_TRUE(midi->names().empty());
    EXPECT_EQ(midi->selected(), 0);
    EXPECT_EQ(midi->status(), "Ready");
    midi->sendNote(0, 0, 0, "Kronos 3");
    EXPECT_EQ(midi->status(), "Select a MIDI destination first.");
}

// A manager for one send asks the server for the one port it was given and for nothing else:
// only a MIDI input under its own name is a destination, and its sends reach that one alone.
TEST_F(MidiOverJack, OneSendFindsItsDestinationByNameAndReachesIt) {
    JackReceiver& named = openReceiver("velqora-named");
    JackReceiver& other = openReceiver("velqora-other");
    midi = std::make_unique<MIDIManager>(test::makeTestMidiService(), MIDIManager::Role::SendOnly);
    EXPECT_TRUE(midi->names().empty());

    const Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    // Only "MIDI OUT": a send has no use for an input.
    EXPECT_EQ(patchbay.portsOf("VELQORA:"), std::vector<std::string>{"VELQORA:MIDI OUT"});
    const std::string notDestinations[] = {
        "velqora-named:missing",  // no such port
        "velqora-named",          // a client, not a port
        "VELQORA:MIDI OUT",       // an output, our own
        "system:playback_1",      // an audio input
        "",
    };
    for (const std::string& name : notDestinations) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(midi->chooseNamed(name));
        EXPECT_TRUE(midi->names().empty());
        EXPECT_EQ(midi->refreshFailure(), 0);
    }

    ASSERT_TRUE(midi->chooseNamed(named.portName()));
    EXPECT_EQ(midi->names(), std::vector<std::string>{named.portName()});
    EXPECT_EQ(midi->selected(), 0);
    midi->send(std::vector<int>(12, 0), 2, "Kronos 3");
    EXPECT_EQ(midi->finishSending(), 0);
    EXPECT_EQ(named.waitForMessages(12).size(), 12u);
    EXPECT_TRUE(other.settle().empty());
}

TEST_F(MidiOverJack, DestinationThatLeftIsNeverReplacedByAnother) {
    const Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    JackReceiver& left = openReceiver("velqora-left");
    JackReceiver& stays = openReceiver("velqora-stays");
    makeManager();
    select(left);
    midi->sendNote(0, 1, 0, "Kronos 3");
    EXPECT_EQ(left.waitForMessages(1).size(), 1u);

    // Between the refresh and the next send the port goes and another one appears.
    const std::string leftPort = left.portName();
    left.close();
    // Gone for every client once the close returns on jackd; PipeWire's JACK tells the others a
    // moment later. The destination has left when another client no longer sees its port.
    ASSERT_TRUE(eventually([&] { return patchbay.portsOf(leftPort).empty(); }, std::chrono::seconds(20)))
        << leftPort << " is still on the server";
    JackReceiver& newcomer = openReceiver("velqora-newcomer");
    midi->sendNote(1, 2, 0, "Kronos 3");
    EXPECT_EQ(midi->status(), "MIDI send failed: the destination is gone (-3)");
    midi->send(std::vector<int>(12, 0), 0, "Nautilus");
    EXPECT_EQ(midi->status(), "MIDI send failed: the destination is gone (-3)");
    EXPECT_TRUE(stays.settle().empty());
    EXPECT_TRUE(newcomer.settle().empty());

    // After a refresh the newcomer can be chosen and reached.
    midi->refresh();
    select(newcomer);
    midi->sendNote(2, 3, 4, "Kronos 2");
    EXPECT_EQ(newcomer.waitForMessages(1), std::vector<Bytes>{tuningMessage("Kronos 2", 4, 2, {0, 0, 3})});
}

TEST_F(MidiOverJack, DestinationThatCameBackUnderItsNameIsReachedAgain) {
    const Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    JackReceiver& first = openReceiver("velqora-returning");
    makeManager();
    select(first);
    midi->sendNote(0, 1, 0, "Kronos 3");
    EXPECT_EQ(first.waitForMessages(1).size(), 1u);

    const std::string port = first.portName();
    first.close();
    // It has left once another client no longer sees its port (a moment after the close on
    // PipeWire's JACK); only then does it come back.
    ASSERT_TRUE(eventually([&] { return patchbay.portsOf(port).empty(); }, std::chrono::seconds(20)))
        << port << " is still on the server";
    JackReceiver& again = openReceiver("velqora-returning");
    midi->sendNote(5, -5, 1, "Kronos 3");
    EXPECT_EQ(midi->status(), "F -5\u00A2 sent \u2022 Scale 01");
    EXPECT_EQ(again.waitForMessages(1),
              std::vector<Bytes>{tuningMessage("Kronos 3", 1, 5, {0x7F, 0x7F, 0x7B})});
}

TEST_F(MidiOverJack, ChangingTheSelectionMovesTheConnection) {
    JackReceiver& a = openReceiver("velqora-a");
    JackReceiver& b = openReceiver("velqora-b");
    makeManager();
    select(a);
    midi->sendNote(0, 10, 0, "Nautilus");
    select(b);
    midi->sendNote(1, 11, 0, "Nautilus");
    select(a);
    midi->sendNote(2, 12, 0, "Nautilus");

    a.waitForMessages(2);
    EXPECT_EQ(a.settle(), (std::vector<Bytes>{tuningMessage("Nautilus", 0, 0, {0, 0, 10}),
                                              tuningMessage("Nautilus", 0, 2, {0, 0, 12})}));
    EXPECT_EQ(b.settle(), std::vector<Bytes>{tuningMessage("Nautilus", 0, 1, {0, 0, 11})});
}

// Patchbays see our one client and its ports from the start, before anything is sent (the
// input beside the output, for a controller to play the built-in sound with). The
// patchbay is the user's: a connection someone else makes to our port stays, through sends and
// changes of destination, and gets the same bytes as the chosen destination; a change of
// destination removes only the connection that we made.
TEST_F(MidiOverJack, ConnectionsOthersMakeStayAndGetWhatWeSend) {
    Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    // The earlier tests' destinations, and the connections to them, go with their clients: at
    // once on jackd, a moment later on PipeWire's JACK.
    ASSERT_TRUE(eventually([&] { return patchbay.portsOf("velqora-").empty(); }, std::chrono::seconds(20)))
        << "an earlier test's destination is still on the server";
    ASSERT_TRUE(eventually([&] { return patchbay.connectionsOf("VELQORA:MIDI OUT").empty(); },
                           std::chrono::seconds(20)))
        << "a connection from an earlier test is still on the server";
    JackReceiver& a = openReceiver("velqora-a");
    JackReceiver& b = openReceiver("velqora-b");
    JackReceiver& monitor = openReceiver("velqora-monitor");
    makeManager();
    // At once on jackd; PipeWire's JACK shows a new port to other clients a moment later.
    EXPECT_TRUE(eventually([&] {
        return patchbay.portsOf("VELQORA") == std::vector<std::string>{"VELQORA:MIDI OUT", "VELQORA:MIDI IN"};
    })) << "our client and its two ports";
    EXPECT_EQ(patchbay.connectionsOf("VELQORA:MIDI OUT"), std::vector<std::string>{})
        << "connected before anything was chosen";

    select(a);
    EXPECT_TRUE(eventually([&] {
        return patchbay.connectionsOf("VELQORA:MIDI OUT") == std::vector<std::string>{a.portName()};
    })) << "choosing a destination connects to it";
    ASSERT_TRUE(patchbay.connect("VELQORA:MIDI OUT", monitor.portName()));
    const Bytes first = tuningMessage("Kronos 3", 4, 4, {0, 0, 40});
    midi->sendNote(4, 40, 4, "Kronos 3");
    EXPECT_EQ(midi->finishSending(), 0);
    EXPECT_EQ(a.waitForMessages(1), std::vector<Bytes>{first});
    EXPECT_EQ(monitor.waitForMessages(1), std::vector<Bytes>{first});

    // The user connects the next destination before it is chosen: that connection is theirs.
    ASSERT_TRUE(patchbay.connect("VELQORA:MIDI OUT", b.portName()));
    select(b);
    const Bytes second = tuningMessage("Kronos 3", 5, 5, {0, 0, 50});
    midi->sendNote(5, 50, 5, "Kronos 3");
    EXPECT_EQ(midi->finishSending(), 0);
    EXPECT_EQ(b.waitForMessages(1), std::vector<Bytes>{second});
    EXPECT_EQ(monitor.waitForMessages(2), (std::vector<Bytes>{first, second}));
    const auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(patchbay.connectionsOf("VELQORA:MIDI OUT")), sorted({b.portName(), monitor.portName()}))
        << "the connection we made to the old destination stays, or a patchbay's went";

    // Back to the first: ours to it is made again; b's connection was the user's and stays.
    select(a);
    const Bytes third = tuningMessage("Kronos 3", 6, 6, {0, 0, 60});
    midi->sendNote(6, 60, 6, "Kronos 3");
    EXPECT_EQ(midi->finishSending(), 0);
    EXPECT_EQ(a.waitForMessages(2), (std::vector<Bytes>{first, third}));
    EXPECT_EQ(sorted(patchbay.connectionsOf("VELQORA:MIDI OUT")),
              sorted({a.portName(), b.portName(), monitor.portName()}));
    EXPECT_EQ(b.waitForMessages(2), (std::vector<Bytes>{second, third}));
    EXPECT_EQ(monitor.waitForMessages(3), (std::vector<Bytes>{first, second, third}));
    EXPECT_EQ(a.settle().size(), 2u) << "a message arrived twice";
}

// A send right after the choice of a destination, before the new connection is part of the
// server's cycles, is held for the cycle that carries it: it arrives, once, at the destination
// just chosen, and only there.
TEST_F(MidiOverJack, ASendRightAfterTheChoiceArrivesThere) {
    JackReceiver& a = openReceiver("velqora-a");
    JackReceiver& b = openReceiver("velqora-b");
    makeManager();
    std::vector<Bytes> expected[2];
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        JackReceiver& chosen = round % 2 == 0 ? a : b;
        select(chosen);
        midi->sendNote(round % 12, round, round % 16, "Nautilus");
        EXPECT_EQ(midi->sendFailure(), 0) << midi->status();
        expected[round % 2].push_back(
            tuningMessage("Nautilus", round % 16, round % 12, {0, 0, static_cast<std::uint8_t>(round)}));
        EXPECT_EQ(midi->finishSending(), 0) << midi->status();
        EXPECT_EQ(chosen.waitForMessages(expected[round % 2].size()), expected[round % 2]);
    }
    EXPECT_EQ(a.settle(), expected[0]);
    EXPECT_EQ(b.settle(), expected[1]);
}

bool hasAlsaSequencer() { return ::access("/dev/snd/seq", F_OK) == 0; }

TEST_F(MidiOverJack, AutomaticBackendFallsBackToJackWithoutASequencer) {
    if (hasAlsaSequencer()) {
        GTEST_SKIP() << "this machine has an ALSA sequencer, which the automatic choice prefers";
    }
    JackReceiver& receiver = openReceiver("velqora-receiver");
    midi = std::make_unique<MIDIManager>(test::makeTestMidiService(MidiBackend::Automatic));
    select(receiver);
    midi->sendNote(7, 70, 7, "Kronos 3");
    EXPECT_EQ(receiver.waitForMessages(1), std::vector<Bytes>{tuningMessage("Kronos 3", 7, 7, {0, 0, 70})});
}

TEST_F(MidiOverJack, SequencerOnlyBackendWithoutASequencerHasNoDestinations) {
    if (hasAlsaSequencer()) {
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    }
    openReceiver("velqora-receiver");
    const std::unique_ptr<MidiService> service = makeSystemMidiService(MidiBackend::AlsaSequencer);
    service->createClient("VELQORA");
    service->createOutputPort("MIDI OUT");
    EXPECT_EQ(service->destinationCount(), 0);
    EXPECT_EQ(service->countFailure(), 0);
    EXPECT_EQ(service->destination(0), 0u);
    const std::uint8_t message[] = {0xF0, 0xF7};
    EXPECT_EQ(service->send(1, message), midi_error::unknownDestination);
}

}  // namespace
}  // namespace velqora
