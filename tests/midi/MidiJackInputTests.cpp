// What a controller plays into "VELQORA:MIDI IN" on JACK: a JACK client of the test's own writes
// MIDI events in its process cycles, on the private test server, and the notes that reach the
// manager's note handler are compared with what was played.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "JackPatchbay.h"
#include "StderrCapture.h"
#include "midi/MIDIManager.h"
#include "support/Eventually.h"
#include "support/JackController.h"
#include "support/NoteSink.h"
#include "support/TestMidiService.h"

namespace velqora {
namespace {

using test::eventually;
using test::JackController;
using Bytes = std::vector<std::uint8_t>;
using test::Note;
using test::NoteSink;

constexpr std::chrono::seconds arrivalLimit{10};

class MidiInOverJack : public ::testing::Test {
  protected:
    void SetUp() override {
        capture_ = std::make_unique<test::StderrCapture>();
        midi = std::make_unique<MIDIManager>(test::makeTestMidiService());
        midi->setNoteHandler(sink.handler());
    }
    void TearDown() override {
        midi.reset();
        EXPECT_EQ(capture_->release(), "") << "the MIDI libraries printed something";
    }

    NoteSink sink;
    std::unique_ptr<MIDIManager> midi;

  private:
    std::unique_ptr<test::StderrCapture> capture_;
};

TEST_F(MidiInOverJack, NotesOnEveryChannelAndOctaveReachTheHandlerAsPlayed) {
    JackController controller;
    ASSERT_TRUE(controller.isOpen()) << "is the test JACK server running?";
    test::Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    midi->setInputListening(true);
    // "MIDI IN" takes connections once the client is in the server's cycles.
    ASSERT_TRUE(
        eventually([&] { return patchbay.connect(controller.portName(), "VELQORA:MIDI IN"); }, arrivalLimit));
    // A new connection carries events only from a later cycle on: a probe note is played until
    // one came through.
    const Bytes probe{0x90, 1, 1};
    ASSERT_TRUE(eventually(
        [&] {
            if (!sink.notes().empty()) {
                return true;
            }
            if (controller.sent()) {
                controller.play({probe});
            }
            return false;
        },
        arrivalLimit));

    const std::vector<Bytes> played = {
        {0x90, 60, 100}, {0x9F, 21, 1}, {0xB0, 64, 127}, {0x99, 108, 127}, {0x80, 60, 64}, {0xE3, 0, 40},
        {0x9F, 21, 0},   {0xC7, 12},    {0x94, 0, 64},   {0x94, 127, 90},  {0x89, 108, 0}, {0x84, 127, 127},
        {0x94, 0, 0},    {0xFE},        {0x9B, 47, 33},  {0x8B, 47, 5},
    };
    // A note-on of velocity 0 is a release. PipeWire's JACK hands it on as a note-off of
    // velocity 64 (its MIDI conversion's release velocity), jackd as it was played.
    // Controllers, pitch bends and program changes come as played; other messages stay out.
    const char* server = std::getenv("VELQORA_TEST_PIPEWIRE");
    const std::uint8_t released = server != nullptr && std::string_view(server) == "jack" ? 64 : 0;
    const std::vector<Note> expected = {
        {0x90, 60, 100}, {0x9F, 21, 1},        {0xB0, 64, 127},     {0x99, 108, 127}, {0x80, 60, 64},
        {0xE3, 0, 40},   {0x8F, 21, released}, {0xC7, 12, 0},       {0x94, 0, 64},    {0x94, 127, 90},
        {0x89, 108, 0},  {0x84, 127, 127},     {0x84, 0, released}, {0x9B, 47, 33},   {0x8B, 47, 5},
    };
    controller.play(played);
    // The probes that were on their way come first, in order; then exactly what was played.
    std::vector<Note> arrived;
    ASSERT_TRUE(eventually(
        [&] {
            arrived = sink.notes();
            std::erase(arrived, Note{0x90, 1, 1});
            return arrived.size() >= expected.size();
        },
        arrivalLimit));
    EXPECT_EQ(arrived, expected);
}

TEST_F(MidiInOverJack, AControllerThatGoesAwayIsToldAfterWhatItPlayed) {
    auto controller = std::make_unique<JackController>();
    ASSERT_TRUE(controller->isOpen()) << "is the test JACK server running?";
    test::Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    midi->setInputListening(true);
    ASSERT_TRUE(eventually([&] { return patchbay.connect(controller->portName(), "VELQORA:MIDI IN"); },
                           arrivalLimit));
    const Bytes held{0x90, 62, 80};
    ASSERT_TRUE(eventually(
        [&] {
            if (!sink.notes().empty()) {
                return true;
            }
            if (controller->sent()) {
                controller->play({held});
            }
            return false;
        },
        arrivalLimit));
    // Unplugged mid-note: its note-off never comes, the going does.
    controller.reset();
    ASSERT_TRUE(eventually(
        [&] {
            const auto notes = sink.notes();
            return !notes.empty() && notes.back() == Note{midiInputGone, 0, 0};
        },
        arrivalLimit));
    for (const Note& note : sink.notes()) {
        EXPECT_TRUE((note == Note{0x90, 62, 80} || note == Note{midiInputGone, 0, 0}));
    }
}

}  // namespace
}  // namespace velqora
