#pragma once

#include <gtest/gtest.h>

#include "EditorHarness.h"
#include "midi/TuningMessage.h"
#include "support/Eventually.h"
#include "support/JackReceiver.h"

namespace velqora::test {

// An editor whose MIDI output is connected to a receiver on the private JACK test server.
class JackEditor : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
        ASSERT_TRUE(editor.selectDestination(receiver.portName()));
        editor->setSlot(3);
        // Every MIDIManager send sets the status; record when each one happened.
        QObject::connect(&editor->midi(), &MIDIManager::changed, [this](MIDIManager::Field field) {
            if (field == MIDIManager::Field::Status) {
                statusTimes.push_back(editor.now());
            }
        });
    }

    static JackReceiver::Message message(const std::string& instrument, int slot, int note, int cents) {
        const auto built = buildTuningMessage(instrument, slot, note, cents);
        return {built.bytes, built.bytes + built.size};
    }
    static JackReceiver::Message octaveTuning(const std::vector<int>& cents) {
        const auto built = buildOctaveTuningMessage(std::span<const int, 12>(cents.data(), 12));
        return {built.bytes, built.bytes + built.size};
    }
    // Clears what `receiver` got, and counts the editor's sends from now on.
    void clearReceived() {
        receiver.clear();
        sentAtClear = editor->midi().messagesSent();
    }
    // What `receiver` got once every message the editor's MIDI took since the last
    // clearReceived() has arrived, there or at `elsewhere` (cleared then too), and a moment more
    // for anything extra: a slow machine only makes this take longer. Bounded at 10 s.
    std::vector<JackReceiver::Message> arrivedOnceSent(std::initializer_list<JackReceiver*> elsewhere = {}) {
        const auto due = static_cast<std::size_t>(editor->midi().messagesSent() - sentAtClear);
        eventually(
            [&] {
                std::size_t arrived = receiver.waitForMessages(0, std::chrono::milliseconds(0)).size();
                for (JackReceiver* other : elsewhere) {
                    arrived += other->waitForMessages(0, std::chrono::milliseconds(0)).size();
                }
                return arrived >= due;
            },
            std::chrono::seconds(10));
        return receiver.settle();
    }

    // The message the editor's current instrument and slot give for this note and value.
    JackReceiver::Message sent(int note, int cents) {
        return message(editor->selectedInstrument(), editor->slot(), note, cents);
    }

    JackReceiver receiver{"editor-receiver"};
    EditorHarness editor{EditorHarness::Midi::TestJackServer};
    std::vector<ContentView::TimePoint> statusTimes;
    std::uint64_t sentAtClear = 0;
};

}  // namespace velqora::test
