// Leaving JACK's process cycles while nothing is sent, and coming back for the next send:
// MIDIManager on the real JACK service with a short linger, on the private test server. What
// arrives is compared byte for byte, at the chosen destination and at a second input that a
// patchbay connected our port to.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JackMessages.h"
#include "JackPatchbay.h"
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
using test::Patchbay;
using test::tuningMessage;

constexpr const char* ourPort = "VELQORA:MIDI OUT";

class MidiJackIdle : public ::testing::Test {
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

    // The program's service stack, with the time the client stays in the cycles made short.
    void makeManager(std::chrono::milliseconds linger) {
        midi = std::make_unique<MIDIManager>(
            std::make_unique<BoundedMidiService>(std::make_unique<JackMidiService>(linger)));
    }

    void select(const JackReceiver& receiver) {
        ASSERT_TRUE(test::selectDestination(*midi, receiver.portName()))
            << receiver.portName() << " is not among the destinations";
    }

    std::unique_ptr<MIDIManager> midi;

  private:
    std::unique_ptr<test::StderrCapture> capture_;
    std::vector<std::unique_ptr<JackReceiver>> receivers_;
};

// After a quiet spell our client is out of the process cycles: its port has no connection and
// JACK refuses to connect it. A send brings it back connected to the chosen destination alone,
// even where a patchbay had connected our port to another input as well.
TEST_F(MidiJackIdle, AfterAQuietSpellASendReachesTheChosenDestinationOnly) {
    const std::vector<int> scale = {0, -50, 99, 14, -99, 1, -1, 150, -150, 50, -14, 7};
    struct Case {
        std::string what;
        std::function<void(MIDIManager&)> send;
        std::vector<Bytes> arrives;
        std::string status;
    };
    std::vector<Bytes> wholeNautilusScale;
    for (int note = 0; note < 12; ++note) {
        const int cents = std::clamp(scale[static_cast<std::size_t>(note)], -99, 99);
        wholeNautilusScale.push_back(
            tuningMessage("Nautilus", 5, note,
                          cents >= 0 ? Bytes{0, 0, static_cast<std::uint8_t>(cents)}
                                     : Bytes{0x7F, 0x7F, static_cast<std::uint8_t>(128 + cents)}));
    }
    const Case cases[] = {
        {"a KORG note",
         [](MIDIManager& m) { m.sendNote(1, 12, 3, "Kronos 3"); },
         {tuningMessage("Kronos 3", 3, 1, {0x00, 0x00, 0x0C})},
         "C\u266F +12\u00A2 sent \u2022 Scale 03"},
        {"a whole scale", [&](MIDIManager& m) { m.send(scale, 5, "Nautilus"); }, wholeNautilusScale,
         "12 notes sent \u2022 Scale 05"},
        {"a tuning standard note",
         [&](MIDIManager& m) { m.sendNoteTo(m.selectedDestination(), scale, 3, 0, "MIDI Tuning Standard"); },
         {test::octaveTuningMessage({8192, 4096, 16302, 9339, 82, 8274, 8110, 16383, 0, 12288, 7045, 8765})},
         "D\u266F +14\u00A2 sent \u2022 MTS"},
        {"a KORG note again",
         [](MIDIManager& m) { m.sendNote(11, -14, 0, "Nautilus"); },
         {tuningMessage("Nautilus", 0, 11, {0x7F, 0x7F, 0x72})},
         "B -14\u00A2 sent \u2022 Scale 00"},
    };

    Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    JackReceiver& chosen = openReceiver("velqora-chosen");
    JackReceiver& other = openReceiver("velqora-other");
    makeManager(std::chrono::milliseconds(250));
    select(chosen);
    ASSERT_TRUE(eventually([&] {
        return patchbay.connectionsOf(ourPort) == std::vector<std::string>{chosen.portName()};
    })) << "choosing a destination connects to it";

    std::vector<Bytes> expected;
    int doubled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(eventually([&] { return patchbay.connectionsOf(ourPort).empty(); }))
            << "the client stayed in the process cycles";
        EXPECT_FALSE(patchbay.connect(ourPort, other.portName()))
            << "JACK connected the port of a client that is out of the process cycles";

        const std::uint64_t sent = midi->messagesSent();
        c.send(*midi);
        EXPECT_EQ(midi->status(), c.status);
        EXPECT_EQ(midi->messagesSent(), sent + (c.what == "a whole scale" ? 12 : 1));
        EXPECT_EQ(midi->failedSends(), 0u);
        expected.insert(expected.end(), c.arrives.begin(), c.arrives.end());
        EXPECT_EQ(chosen.waitForMessages(expected.size()), expected);
        EXPECT_EQ(patchbay.connectionsOf(ourPort), std::vector<std::string>{chosen.portName()});

        // A patchbay adds a connection while the client is in the cycles; leaving them drops
        // it, and the next send must not bring it back.
        if (patchbay.connect(ourPort, other.portName())) {
            ++doubled;
        }
    }
    EXPECT_GT(doubled, 0) << "the patchbay never reached our port while it was in the cycles";
    EXPECT_TRUE(other.settle().empty()) << "a message went to a port that was not chosen";
    EXPECT_EQ(chosen.settle(), expected) << "a message arrived twice or late";
}

// Sends spaced so that they fall before, at and just after the moment the client leaves the
// cycles, and while it comes back: every one is reported sent and arrives once, in order, also
// the last one, made just before the program closes.
TEST_F(MidiJackIdle, SendsAroundTheMomentTheClientLeavesAreNeitherLostNorDoubled) {
    constexpr auto linger = std::chrono::milliseconds(40);
    const int gapsMs[] = {0, 3, 10, 25, 35, 38, 40, 41, 42, 43, 45, 47, 50, 55, 60, 70, 90, 120};
    JackReceiver& receiver = openReceiver("velqora-receiver");
    makeManager(linger);
    select(receiver);

    std::vector<Bytes> expected;
    int sends = 0;
    for (int round = 0; round < 3; ++round) {
        for (const int gap : gapsMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gap));
            const int note = sends % 12;
            const int slot = sends % 16;
            const int cents = sends % 100;
            midi->sendNote(note, cents, slot, "Kronos 3");
            ++sends;
            expected.push_back(
                tuningMessage("Kronos 3", slot, note, {0, 0, static_cast<std::uint8_t>(cents)}));
            ASSERT_EQ(midi->messagesSent(), static_cast<std::uint64_t>(sends)) << midi->status();
        }
    }
    EXPECT_EQ(midi->failedSends(), 0u);
    midi.reset();
    receiver.waitForMessages(expected.size());
    EXPECT_EQ(receiver.settle(), expected);
}

}  // namespace
}  // namespace velqora
