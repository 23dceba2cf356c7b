#pragma once

#include <gtest/gtest.h>

#include "EditorHarness.h"
#include "midi/TuningMessage.h"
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
    // The message the editor's current instrument and slot give for this note and value.
    JackReceiver::Message sent(int note, int cents) {
        return message(editor->selectedInstrument(), editor->slot(), note, cents);
    }

    JackReceiver receiver{"editor-receiver"};
    EditorHarness editor{EditorHarness::Midi::TestJackServer};
    std::vector<ContentView::TimePoint> statusTimes;
};

}  // namespace velqora::test
