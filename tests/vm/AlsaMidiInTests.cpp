// What a controller plays into "VELQORA:MIDI IN" on the ALSA sequencer: a sequencer client of
// the test's own sends note-ons, note-offs and other events, and the notes that reach the
// manager's note handler are compared with what was played. Needs /dev/snd/seq; the VM harness
// (run-in-vm.sh) provides one.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "AlsaController.h"
#include "AlsaReceiver.h"
#include "midi/MIDIManager.h"
#include "midi/StderrCapture.h"
#include "support/Eventually.h"
#include "support/NoteSink.h"

namespace velqora {
namespace {

using test::AlsaReceiver;
using test::Controller;
using test::Note;
using test::NoteSink;

// Where "VELQORA:MIDI IN" is on the sequencer, if it is there.
std::optional<snd_seq_addr_t> ourInput() {
    for (const test::SequencerPort& port : test::sequencerPorts()) {
        if (port.clientName == "VELQORA" && port.portName == "MIDI IN") {
            return snd_seq_addr_t{static_cast<unsigned char>(port.client),
                                  static_cast<unsigned char>(port.port)};
        }
    }
    return std::nullopt;
}

// Whether `from` is subscribed to `to`, or subscribes it, asked through a sequencer client of
// the test's own, as aconnect or a patchbay would.
bool subscribed(const snd_seq_addr_t& from, const snd_seq_addr_t& to, bool subscribe = false) {
    snd_seq_t* patchbay = nullptr;
    if (snd_seq_open(&patchbay, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        return false;
    }
    snd_seq_port_subscribe_t* subscription = nullptr;
    snd_seq_port_subscribe_alloca(&subscription);
    snd_seq_port_subscribe_set_sender(subscription, &from);
    snd_seq_port_subscribe_set_dest(subscription, &to);
    const bool done = subscribe ? snd_seq_subscribe_port(patchbay, subscription) == 0
                                : snd_seq_get_port_subscription(patchbay, subscription) == 0;
    snd_seq_close(patchbay);
    return done;
}

class AlsaMidiIn : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
            GTEST_SKIP() << "skipped: no ALSA sequencer here (/dev/snd/seq); tests/vm/run-in-vm.sh runs "
                            "these tests in a machine that has one";
        }
        capture_ = std::make_unique<test::StderrCapture>();
        midi = std::make_unique<MIDIManager>(makeSystemMidiService(MidiBackend::AlsaSequencer));
        midi->setNoteHandler(sink.handler());
    }

    void TearDown() override {
        midi.reset();
        if (capture_) {
            EXPECT_EQ(capture_->release(), "") << "the MIDI libraries printed something";
        }
    }

    // The service takes its calls in order on a thread of its own: once a refresh, which is
    // waited for, has been answered, the listening asked for before it holds. (A refresh that
    // was not answered in time fails the ones after it until it has been.)
    void listen(bool listening) {
        midi->setInputListening(listening);
        ASSERT_TRUE(test::eventually(
            [&] {
                midi->refresh();
                return midi->refreshFailure() == 0;
            },
            test::arrivalLimit));
    }

    NoteSink sink;
    std::unique_ptr<MIDIManager> midi;

  private:
    std::unique_ptr<test::StderrCapture> capture_;
};

// "MIDI IN" is there with "MIDI OUT" from the manager's start, in the same client, and takes
// subscriptions at once, before anybody listens.
TEST_F(AlsaMidiIn, IsASecondPortOfOurClientFromTheStart) {
    std::vector<test::SequencerPort> ours;
    for (const test::SequencerPort& port : test::sequencerPorts()) {
        if (port.clientName == "VELQORA") {
            ours.push_back(port);
        }
    }
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].portName, "MIDI OUT");
    EXPECT_EQ(ours[1].portName, "MIDI IN");
    EXPECT_EQ(ours[0].client, ours[1].client);
    const unsigned int writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    EXPECT_EQ(ours[1].capabilities & writable, writable);
    EXPECT_EQ(ours[1].capabilities & SND_SEQ_PORT_CAP_READ, 0u) << "nothing comes out of MIDI IN";
    EXPECT_EQ(ours[1].type, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    EXPECT_EQ(ours[0].capabilities & SND_SEQ_PORT_CAP_WRITE, 0u) << "nothing goes into MIDI OUT";

    Controller controller("velqora-controller");
    ASSERT_TRUE(controller.isOpen());
    EXPECT_TRUE(controller.subscribeTo(*ourInput()));
    EXPECT_TRUE(subscribed(controller.address(), *ourInput()));
    // Our own input is no destination to send to.
    for (const std::string& name : midi->names()) {
        EXPECT_FALSE(name.starts_with("VELQORA:")) << name;
    }
}

TEST_F(AlsaMidiIn, NotesOnEveryChannelAndOctaveReachTheHandlerAsPlayed) {
    enum class Kind { On, Off, Control, Bend, Program };
    struct Case {
        Kind kind;
        int channel;
        int key;       // or controller, program
        int velocity;  // or value
        std::optional<Note> arrives;
    };
    const Case cases[] = {
        {Kind::On, 0, 60, 100, Note{0x90, 60, 100}},
        {Kind::On, 15, 21, 1, Note{0x9F, 21, 1}},
        {Kind::Control, 0, 64, 127, Note{0xB0, 64, 127}},  // the sustain pedal
        {Kind::On, 9, 108, 127, Note{0x99, 108, 127}},
        {Kind::Off, 0, 60, 64, Note{0x80, 60, 64}},        // with its release velocity
        {Kind::Bend, 3, 0, 4000, Note{0xE3, 0x20, 0x5F}},  // 8192 + 4000 on the wire
        {Kind::On, 15, 21, 0, Note{0x8F, 21, 0}},          // velocity 0: the note-off it means
        {Kind::Program, 7, 12, 0, Note{0xC7, 12, 0}},
        {Kind::On, 4, 0, 64, Note{0x94, 0, 64}},
        {Kind::On, 4, 127, 90, Note{0x94, 127, 90}},
        {Kind::Off, 9, 108, 0, Note{0x89, 108, 0}},
        {Kind::Off, 4, 127, 127, Note{0x84, 127, 127}},
        {Kind::On, 4, 0, 0, Note{0x84, 0, 0}},
        {Kind::On, 11, 47, 33, Note{0x9B, 47, 33}},
        {Kind::Off, 11, 47, 5, Note{0x8B, 47, 5}},
    };
    Controller controller("velqora-controller");
    ASSERT_TRUE(controller.isOpen());
    ASSERT_TRUE(ourInput().has_value());
    ASSERT_TRUE(controller.subscribeTo(*ourInput()));
    listen(true);

    std::vector<Note> expected;
    for (const Case& c : cases) {
        bool played = false;
        switch (c.kind) {
            case Kind::On:
                played = controller.noteOn(c.channel, c.key, c.velocity);
                break;
            case Kind::Off:
                played = controller.noteOff(c.channel, c.key, c.velocity);
                break;
            case Kind::Control:
                played = controller.controlChange(c.channel, c.key, c.velocity);
                break;
            case Kind::Bend:
                played = controller.pitchBend(c.channel, c.velocity);
                break;
            case Kind::Program:
                played = controller.programChange(c.channel, c.key);
                break;
        }
        ASSERT_TRUE(played);
        if (c.arrives) {
            expected.push_back(*c.arrives);
        }
    }
    // The sequencer keeps the order: once the last note is in, anything else would be in too.
    EXPECT_EQ(sink.waitFor(expected.size(), test::arrivalLimit), expected);
}

// A controller unplugged mid-note: its subscription ends, and the handler is told after the
// note it played, so that the sound can release what it holds.
TEST_F(AlsaMidiIn, AControllerThatGoesAwayIsToldAfterWhatItPlayed) {
    auto controller = std::make_unique<Controller>("velqora-controller");
    ASSERT_TRUE(controller->isOpen());
    ASSERT_TRUE(ourInput().has_value());
    ASSERT_TRUE(controller->subscribeTo(*ourInput()));
    listen(true);
    ASSERT_TRUE(controller->noteOn(0, 62, 80));
    ASSERT_EQ(sink.waitFor(1, test::arrivalLimit), (std::vector<Note>{{0x90, 62, 80}}));
    controller.reset();
    EXPECT_EQ(sink.waitFor(2, test::arrivalLimit),
              (std::vector<Note>{{0x90, 62, 80}, {midiInputGone, 0, 0}}));
}

// A subscription that someone else made (aconnect, a patchbay) is taken before anybody
// listens and stays through everything the program does; what comes while nobody listens is
// dropped, and not played later.
TEST_F(AlsaMidiIn, AnotherClientsSubscriptionStaysAndOnlyWhatComesWhileListeningIsPlayed) {
    Controller controller("velqora-controller");
    ASSERT_TRUE(controller.isOpen());
    ASSERT_TRUE(ourInput().has_value());
    const snd_seq_addr_t input = *ourInput();
    ASSERT_TRUE(subscribed(controller.address(), input, true));

    ASSERT_TRUE(controller.noteOn(0, 40, 50));  // nobody listens yet
    listen(true);
    ASSERT_TRUE(controller.noteOn(1, 41, 51));
    EXPECT_EQ(sink.waitFor(1, test::arrivalLimit), (std::vector<Note>{{0x91, 41, 51}}))
        << "what came before was played";

    // Sending, choosing a destination, refreshing and listening on and off again leave it.
    AlsaReceiver receiver("velqora-receiver", "in");
    ASSERT_TRUE(receiver.isOpen());
    midi->refresh();
    const auto names = midi->names();
    const auto listed = std::find_if(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("velqora-receiver:in");
    });
    ASSERT_NE(listed, names.end());
    midi->setSelected(static_cast<int>(listed - names.begin()));
    midi->sendNote(2, 20, 5, "Kronos 2");
    EXPECT_EQ(receiver.waitForMessages(1).size(), 1u);
    listen(false);
    ASSERT_TRUE(controller.noteOn(2, 42, 52));  // nobody listens
    ASSERT_TRUE(controller.noteOff(2, 42, 0));
    listen(true);
    EXPECT_TRUE(subscribed(controller.address(), input)) << "the patchbay's subscription went";

    ASSERT_TRUE(controller.noteOn(3, 43, 53));
    EXPECT_EQ(sink.waitFor(2, test::arrivalLimit), (std::vector<Note>{{0x91, 41, 51}, {0x93, 43, 53}}))
        << "only what was played while listening comes through";
}

}  // namespace
}  // namespace velqora
