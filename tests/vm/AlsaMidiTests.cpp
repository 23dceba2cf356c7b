// What reaches an instrument on the ALSA sequencer: MIDIManager on the system's ALSA service
// sends to sequencer clients of the test (and to a virtual raw MIDI card, the way a USB
// instrument appears), and the bytes that arrive are compared. Needs /dev/snd/seq; the VM
// harness (run-in-vm.sh) provides one.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "AlsaController.h"
#include "AlsaReceiver.h"
#include "midi/JackMessages.h"
#include "midi/MIDIManager.h"
#include "midi/StderrCapture.h"

namespace velqora {
namespace {

using test::AlsaReceiver;
using test::Message;
using test::tuningMessage;

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// Where the MIDI OUT picker lists a sequencer port: its name shows "client:port", possibly
// followed by a space and more (the sequencer address). -1 when it is not listed.
int listedIndex(const MIDIManager& midi, const std::string& client, const std::string& port) {
    const std::string name = client + ":" + trimmed(port);
    const auto& names = midi.names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name || (names[i].starts_with(name) && names[i][name.size()] == ' ')) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The three value bytes of a tuning: the cents clamped to -99..+99 as a 21-bit two's-complement
// number, seven bits a byte, the highest first.
Message valueBytes(int cents) {
    const int clamped = std::clamp(cents, -99, 99);
    const int value = clamped < 0 ? clamped + 0x200000 : clamped;
    return {static_cast<std::uint8_t>((value >> 14) & 0x7F), static_cast<std::uint8_t>((value >> 7) & 0x7F),
            static_cast<std::uint8_t>(value & 0x7F)};
}

// "MIDI send failed: <what happened> (<negative code>)"
bool isSendFailure(const std::string& status) {
    const std::size_t open = status.rfind(" (-");
    if (!status.starts_with("MIDI send failed") || open == std::string::npos || !status.ends_with(")") ||
        status.size() < open + 5) {
        return false;
    }
    const std::string code = status.substr(open + 3, status.size() - open - 4);
    return std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class AlsaSequencer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
            GTEST_SKIP() << "skipped: no ALSA sequencer here (/dev/snd/seq); tests/vm/run-in-vm.sh runs "
                            "these tests in a machine that has one";
        }
        capture_ = std::make_unique<test::StderrCapture>();
    }

    void TearDown() override {
        midi.reset();
        receivers_.clear();
        if (capture_) {
            EXPECT_EQ(capture_->release(), "") << "the MIDI libraries printed something";
        }
    }

    AlsaReceiver& openReceiver(const std::string& client, const std::string& port = "in") {
        receivers_.push_back(std::make_unique<AlsaReceiver>(client, port));
        EXPECT_TRUE(receivers_.back()->isOpen()) << "could not open " << client << " on the sequencer";
        return *receivers_.back();
    }
    void closeReceiver(const AlsaReceiver& receiver) {
        std::erase_if(receivers_, [&](const auto& open) { return open.get() == &receiver; });
    }

    void makeManager() {
        midi = std::make_unique<MIDIManager>(makeSystemMidiService(MidiBackend::AlsaSequencer));
    }

    void select(const AlsaReceiver& receiver) {
        const int index = listedIndex(*midi, receiver.clientName(), receiver.portName());
        ASSERT_GE(index, 0) << receiver.clientName() << ":" << receiver.portName()
                            << " is not among the destinations";
        midi->setSelected(index);
    }

    // Every message arrived from the client "VELQORA", through its port "MIDI OUT".
    static void expectFromOurPort(const AlsaReceiver& receiver) {
        const auto ports = test::sequencerPorts();
        for (const AlsaReceiver::Arrival& arrival : receiver.arrivals()) {
            const auto source =
                std::find_if(ports.begin(), ports.end(), [&](const test::SequencerPort& port) {
                    return port.client == arrival.sourceClient && port.port == arrival.sourcePort;
                });
            ASSERT_NE(source, ports.end()) << "from " << arrival.sourceClient << ":" << arrival.sourcePort;
            EXPECT_EQ(source->clientName, "VELQORA");
            EXPECT_EQ(source->portName, "MIDI OUT");
        }
    }

    std::unique_ptr<MIDIManager> midi;

  private:
    std::unique_ptr<test::StderrCapture> capture_;
    std::vector<std::unique_ptr<AlsaReceiver>> receivers_;
};

TEST_F(AlsaSequencer, RefreshListsThePortsThatReceiveByName) {
    // A keyboard's output: it only sends, so it has nothing to tune.
    const test::Controller keyboard("velqora-keyboard");
    ASSERT_TRUE(keyboard.isOpen());
    makeManager();
    EXPECT_GE(listedIndex(*midi, "Midi Through", "Midi Through Port-0"), 0);
    EXPECT_EQ(listedIndex(*midi, "VELQORA", "MIDI OUT"), -1) << "our own output is no destination";
    EXPECT_EQ(listedIndex(*midi, "velqora-keyboard", "out"), -1)
        << "a port that only sends is no destination";

    const AlsaReceiver& receiver = openReceiver("velqora-receiver");
    EXPECT_EQ(listedIndex(*midi, "velqora-receiver", "in"), -1) << "the list changes only on refresh";
    midi->refresh();
    EXPECT_GE(listedIndex(*midi, "velqora-receiver", "in"), 0);
    EXPECT_EQ(midi->names().size(), midi->endpoints().size());
    EXPECT_EQ(midi->status(), "Ready");

    closeReceiver(receiver);
    midi->refresh();
    EXPECT_EQ(listedIndex(*midi, "velqora-receiver", "in"), -1);
}

TEST_F(AlsaSequencer, NotesArriveAsTheirMessagesForEveryInstrument) {
    struct Case {
        std::string instrument;
        int slot;
        int note;
        int cents;
        Message arrives;
        std::string status;
    };
    const Case cases[] = {
        {"Kronos 3", 3, 1, 12,
         Message{0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00, 0x03, 0x26, 0x01, 0x00, 0x00, 0x0C, 0xF7},
         "C\u266F +12\u00A2 sent \u2022 Scale 03"},
        {"Nautilus", 0, 11, -14,
         Message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x5D, 0x43, 0x0F, 0x00, 0x00, 0x2E, 0x0B, 0x7F, 0x7F, 0x72,
                 0xF7},
         "B -14\u00A2 sent \u2022 Scale 00"},
        {"Kronos 2", 15, 0, 0, tuningMessage("Kronos 2", 15, 0, {0x00, 0x00, 0x00}),
         "C +0\u00A2 sent \u2022 Scale 15"},
        {"Kronos 2", 1, 3, 99, tuningMessage("Kronos 2", 1, 3, {0x00, 0x00, 0x63}),
         "D\u266F +99\u00A2 sent \u2022 Scale 01"},
        {"Kronos 3", 2, 4, -1, tuningMessage("Kronos 3", 2, 4, {0x7F, 0x7F, 0x7F}),
         "E -1\u00A2 sent \u2022 Scale 02"},
        {"Nautilus", 10, 6, -150, tuningMessage("Nautilus", 10, 6, {0x7F, 0x7F, 0x1D}),
         "F\u266F -150\u00A2 sent \u2022 Scale 10"},
        {"Nautilus", 15, 9, 150, tuningMessage("Nautilus", 15, 9, {0x00, 0x00, 0x63}),
         "A +150\u00A2 sent \u2022 Scale 15"},
    };
    AlsaReceiver& receiver = openReceiver("velqora-receiver");
    AlsaReceiver& other = openReceiver("velqora-bystander");
    makeManager();
    select(receiver);

    std::vector<Message> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument + " slot " + std::to_string(c.slot) + " note " + std::to_string(c.note) +
                     " cents " + std::to_string(c.cents));
        midi->sendNote(c.note, c.cents, c.slot, c.instrument);
        EXPECT_EQ(midi->status(), c.status);
        expected.push_back(c.arrives);
        EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
    }
    EXPECT_EQ(receiver.settle(), expected);
    expectFromOurPort(receiver);
    EXPECT_TRUE(other.settle().empty()) << "only the selected destination receives";
}

TEST_F(AlsaSequencer, WholeScalesArriveInOrderForEveryInstrument) {
    const std::vector<int> scale = {-150, -99, -64, -13, -2, 0, 3, 21, 64, 98, 99, 150};
    AlsaReceiver& receiver = openReceiver("velqora-receiver");
    makeManager();
    select(receiver);

    std::vector<Message> expected;
    for (const auto& [instrument, slot] : {std::pair{"Kronos 2", 0}, {"Kronos 3", 9}, {"Nautilus", 15}}) {
        midi->send(scale, slot, instrument);
        for (int note = 0; note < 12; ++note) {
            expected.push_back(
                tuningMessage(instrument, slot, note, valueBytes(scale[static_cast<std::size_t>(note)])));
        }
    }
    EXPECT_EQ(midi->status(), "12 notes sent \u2022 Scale 15");
    receiver.waitForMessages(expected.size());
    EXPECT_EQ(receiver.settle(), expected);
    expectFromOurPort(receiver);
}

// Whether `from` is connected (subscribed) to port 0 of client `to`, or connects it, asked
// through a sequencer client of the test's own as a patchbay would.
bool subscribed(const snd_seq_addr_t& from, int to, bool connect = false) {
    snd_seq_t* patchbay = nullptr;
    if (snd_seq_open(&patchbay, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        return false;
    }
    snd_seq_port_subscribe_t* subscription = nullptr;
    snd_seq_port_subscribe_alloca(&subscription);
    const snd_seq_addr_t dest{static_cast<unsigned char>(to), 0};
    snd_seq_port_subscribe_set_sender(subscription, &from);
    snd_seq_port_subscribe_set_dest(subscription, &dest);
    const bool done = connect ? snd_seq_subscribe_port(patchbay, subscription) == 0
                              : snd_seq_get_port_subscription(patchbay, subscription) == 0;
    snd_seq_close(patchbay);
    return done;
}

// Patchbays (`aconnect -l`) see our client and its ports as soon as the manager exists, before
// anything was sent. The patchbay is the user's: a connection it adds from our port to another
// input stays and gets the same messages as the chosen destination, and choosing another
// destination removes only the connection that we made.
TEST_F(AlsaSequencer, OnePortFromTheStartAndThePatchbaysConnectionsGetWhatWeSend) {
    AlsaReceiver& receiver = openReceiver("velqora-receiver");
    AlsaReceiver& patched = openReceiver("velqora-patched");
    AlsaReceiver& next = openReceiver("velqora-next");
    makeManager();
    const auto ports = test::sequencerPorts();
    std::vector<test::SequencerPort> ours;
    std::copy_if(ports.begin(), ports.end(), std::back_inserter(ours),
                 [](const test::SequencerPort& port) { return port.clientName == "VELQORA"; });
    ASSERT_EQ(ours.size(), 2u) << "one client with MIDI OUT and MIDI IN";
    EXPECT_EQ(ours.front().portName, "MIDI OUT");
    EXPECT_NE(ours.front().capabilities & SND_SEQ_PORT_CAP_SUBS_READ, 0u) << "patchbays can connect it";
    const snd_seq_addr_t from{static_cast<unsigned char>(ours.front().client),
                              static_cast<unsigned char>(ours.front().port)};
    ASSERT_TRUE(subscribed(from, patched.client(), true));

    select(receiver);
    midi->send(std::vector<int>(12, 9), 5, "Kronos 2");
    const std::vector<Message> scale = receiver.waitForMessages(12);
    EXPECT_EQ(scale.size(), 12u);
    EXPECT_EQ(receiver.settle(), scale) << "each message arrives once";
    EXPECT_EQ(patched.waitForMessages(12), scale) << "the patchbay's connection got other bytes";
    EXPECT_TRUE(subscribed(from, receiver.client()));

    select(next);
    midi->sendNote(2, 20, 5, "Kronos 2");
    const Message note = tuningMessage("Kronos 2", 5, 2, valueBytes(20));
    EXPECT_EQ(next.waitForMessages(1), std::vector<Message>{note});
    EXPECT_FALSE(subscribed(from, receiver.client())) << "the connection we made to the old one stayed";
    EXPECT_TRUE(subscribed(from, patched.client())) << "the patchbay's connection went";
    EXPECT_EQ(receiver.settle(), scale) << "the old destination still gets messages";
    std::vector<Message> both = scale;
    both.push_back(note);
    EXPECT_EQ(patched.waitForMessages(13), both);
    EXPECT_EQ(patched.settle(), both);
}

TEST_F(AlsaSequencer, ADeviceOnACardReceivesTheBytesOnItsMidiStream) {
    // snd-virmidi's card: what is sent to its sequencer port comes out of its raw MIDI device,
    // as it would go down the cable to an instrument.
    const auto ports = test::sequencerPorts();
    const auto device = std::find_if(ports.begin(), ports.end(), [](const test::SequencerPort& port) {
        return port.card >= 0 && port.clientName.starts_with("Virtual Raw MIDI");
    });
    ASSERT_NE(device, ports.end()) << "no virtual raw MIDI card (snd-virmidi)";
    test::RawMidiInput cable(device->card, 0);
    ASSERT_TRUE(cable.isOpen());
    makeManager();
    const int index = listedIndex(*midi, device->clientName, device->portName);
    ASSERT_GE(index, 0) << device->clientName << ":" << device->portName << " is not among the destinations";
    midi->setSelected(index);

    const std::vector<int> scale = {-99, -50, -14, -1, 0, 1, 12, 50, 99, 7, -7, 33};
    midi->send(scale, 4, "Kronos 3");
    EXPECT_EQ(midi->status(), "12 notes sent \u2022 Scale 04");
    Message expected;
    for (int note = 0; note < 12; ++note) {
        const Message message =
            tuningMessage("Kronos 3", 4, note, valueBytes(scale[static_cast<std::size_t>(note)]));
        expected.insert(expected.end(), message.begin(), message.end());
    }
    EXPECT_EQ(cable.read(expected.size()), expected);
}

// How a destination goes away: its port alone, or its whole client (the device unplugged).
enum class Departure { Port, Client };

std::string departureName(const ::testing::TestParamInfo<Departure>& info) {
    return info.param == Departure::Port ? "PortRemoved" : "ClientClosed";
}

class DepartingDestination : public AlsaSequencer, public ::testing::WithParamInterface<Departure> {
  protected:
    void leave(AlsaReceiver& receiver) {
        if (GetParam() == Departure::Port) {
            receiver.removePort();
        } else {
            closeReceiver(receiver);
        }
    }
    // The same client and port names again: a device plugged back in.
    AlsaReceiver& comeBack(AlsaReceiver& receiver) {
        if (GetParam() == Departure::Port) {
            receiver.addPort();
            return receiver;
        }
        return openReceiver("velqora-returning");
    }
};

TEST_P(DepartingDestination, SendsToItFailAndSayWhy) {
    AlsaReceiver& receiver = openReceiver("velqora-returning");
    AlsaReceiver& stays = openReceiver("velqora-stays");
    makeManager();
    select(receiver);
    midi->sendNote(0, 1, 0, "Kronos 3");
    EXPECT_EQ(receiver.waitForMessages(1).size(), 1u);

    leave(receiver);
    midi->sendNote(1, 2, 0, "Kronos 3");
    EXPECT_TRUE(isSendFailure(midi->status())) << midi->status();
    midi->send(std::vector<int>(12, 0), 0, "Nautilus");
    EXPECT_TRUE(isSendFailure(midi->status())) << midi->status();
    EXPECT_TRUE(stays.settle().empty()) << "nothing goes to another destination instead";

    midi->refresh();
    EXPECT_EQ(listedIndex(*midi, "velqora-returning", "in"), -1);
}

// The same names at the same address again (a device plugged back in): the reference the
// picker holds reaches it again without a refresh, and never anything else meanwhile; whether a
// send failed while it was away, or it came back between two sends and nothing failed to tell
// that the old connection went with it.
TEST_P(DepartingDestination, ComingBackUnderItsNameIsReachedAgain) {
    for (const bool sendWhileAway : {true, false}) {
        SCOPED_TRACE(sendWhileAway ? "a send failed while it was away" : "it came back between two sends");
        AlsaReceiver& receiver = openReceiver("velqora-returning");
        AlsaReceiver& stays = openReceiver("velqora-stays");
        makeManager();
        select(receiver);
        midi->sendNote(0, 1, 0, "Kronos 3");
        EXPECT_EQ(receiver.waitForMessages(1).size(), 1u);

        leave(receiver);
        if (sendWhileAway) {
            midi->sendNote(1, 2, 0, "Kronos 3");
            EXPECT_EQ(midi->status(), "MIDI send failed: the destination is gone (-3)");
        }

        AlsaReceiver& again = comeBack(receiver);
        const std::size_t before = again.arrivals().size();
        midi->sendNote(5, -5, 1, "Kronos 3");
        EXPECT_EQ(midi->status(), "F -5\u00A2 sent \u2022 Scale 01");
        const std::vector<Message> arrived = again.waitForMessages(before + 1);
        ASSERT_EQ(arrived.size(), before + 1) << "the send reported success but reached nobody";
        EXPECT_EQ(arrived.back(), tuningMessage("Kronos 3", 1, 5, {0x7F, 0x7F, 0x7B}));
        expectFromOurPort(again);
        EXPECT_TRUE(stays.settle().empty()) << "nothing goes to another destination instead";

        midi.reset();
        closeReceiver(again);
        closeReceiver(stays);
    }
}

INSTANTIATE_TEST_SUITE_P(AlsaSequencer, DepartingDestination,
                         ::testing::Values(Departure::Port, Departure::Client), departureName);

}  // namespace
}  // namespace velqora
