// The stage controls end to end on the private JACK server: a controller bound by Learn MIDI
// recalls a memory and the receiver gets exactly the notes that changed; the bank writer's
// pacing read from the server's frame times. The editor runs on real timers and its own event
// loop here, as in the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "midi/JackPatchbay.h"
#include "midi/TuningMessage.h"
#include "support/JackController.h"
#include "support/JackReceiver.h"
#include "support/TestMidiService.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;
using Message = JackReceiver::Message;

// Runs the event loop until `done()` holds or `within` passes.
template <typename Condition>
bool pumpUntil(Condition done, std::chrono::milliseconds within = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

Message korg(int slot, int note, int cents) {
    const TuningMessage built = buildTuningMessage("Kronos 3", slot, note, cents);
    return {built.bytes, built.bytes + built.size};
}

const std::vector<int> rast = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
const std::vector<int> bayati = {0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, -50};

class StageOverJack : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "editor_stage_jack_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        ASSERT_TRUE(receiver.isOpen()) << "no JACK test server";
        EditorEnvironment environment;
        environment.dataFolder = std::filesystem::path(temp.path().toStdString()) / "data";
        environment.makeMidiService = [] { return makeTestMidiService(); };
        editor = std::make_unique<ContentView>(std::move(environment));
        stageControls(*editor);
        editor->midi().refresh();
        const auto& names = editor->midi().names();
        const auto found = std::find(names.begin(), names.end(), receiver.portName());
        ASSERT_NE(found, names.end());
        editor->midi().setSelected(static_cast<int>(found - names.begin()));
        editor->setSelectedInstrument("Kronos 3");
    }
    void TearDown() override { editor.reset(); }

    void putMemory(int index, const std::vector<int>& cents) {
        editor->setLiveEnabled(false);
        editor->loadMemory(index);
        editor->setTuning(TuningState{.values = cents, .root = 0, .customName = {}, .selectedPreset = 0});
        editor->saveMemory();
        editor->setLiveEnabled(true);
    }

    QTemporaryDir temp;
    JackReceiver receiver;
    std::unique_ptr<ContentView> editor;
};

TEST_F(StageOverJack, APedalBoundByLearnMidiRecallsAMemoryAndOnlyTheChangedNotesArrive) {
    JackController controller;
    ASSERT_TRUE(controller.isOpen());
    Patchbay patchbay;
    ASSERT_TRUE(patchbay.isOpen());
    putMemory(0, rast);
    putMemory(1, bayati);
    editor->setSlot(4);
    MidiBindings& bindings = stageControls(*editor).bindings();

    // Learning listens to MIDI IN; a new connection carries events from a later cycle on, so
    // the pedal is pressed again until the binding is made.
    bindings.learn(memoryAction(1));
    ASSERT_TRUE(pumpUntil([&] { return patchbay.connect(controller.portName(), "VELQORA:MIDI IN"); }));
    ASSERT_TRUE(pumpUntil([&] {
        if (controller.sent()) {
            controller.play({{0xB4, 20, 127}});
        }
        return bindings.binding(memoryAction(1)).has_value();
    }));
    EXPECT_EQ(bindings.binding(memoryAction(1)), (MidiControl{MidiControl::Kind::ControlChange, 5, 20}));
    // The pedal comes up: that sets nothing off.
    ASSERT_TRUE(pumpUntil([&] { return controller.sent(); }));
    controller.play({{0xB4, 20, 0}});
    ASSERT_TRUE(pumpUntil([&] { return controller.sent(); }));
    pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(receiver.settle().empty());

    // What slot 04 holds is known once Rast was sent there whole.
    stageControls(*editor).recallMemory(0);
    ASSERT_TRUE(pumpUntil([&] { return receiver.waitForMessages(12, 0ms).size() >= 12; }));
    pumpUntil([] { return false; }, 200ms);
    receiver.clear();

    controller.play({{0xB4, 20, 127}});
    ASSERT_TRUE(pumpUntil([&] { return receiver.waitForMessages(2, 0ms).size() >= 2; }))
        << editor->selectedMemory() << " " << editor->midi().status();
    pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(receiver.settle(), (std::vector<Message>{korg(4, 2, -50), korg(4, 4, 0)}));
    EXPECT_EQ(editor->values(), bayati);
    EXPECT_EQ(editor->selectedMemory(), 1);
}

TEST_F(StageOverJack, WriteAllSixteenLeavesAtLeastTheWireTimeOfAMessageBetweenMessages) {
    UserScaleBank bank;
    for (const int slot : {0, 5, 15}) {
        bank[static_cast<std::size_t>(slot)] = UserScale::whole("Rast", 0, rast);
    }
    BankWriter& writer = stageControls(*editor).bankWriter();
    ASSERT_TRUE(writer.start(bank, "Kronos 3", 1));
    ASSERT_TRUE(pumpUntil([&] { return !writer.isWriting(); }, 30s));
    ASSERT_TRUE(pumpUntil([&] { return receiver.waitForMessages(36, 0ms).size() >= 36; }));
    const auto messages = receiver.settle();
    ASSERT_EQ(messages.size(), 36u);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const int slot = i < 12 ? 0 : i < 24 ? 5 : 15;
        EXPECT_EQ(messages[i], korg(slot, static_cast<int>(i % 12), rast[i % 12])) << i;
    }
    const auto frames = receiver.frameTimes();
    const double rate = receiver.sampleRate();
    ASSERT_GT(rate, 0);
    const auto wireFrames = static_cast<std::uint32_t>(std::ceil(rate * 0.00448));
    std::uint32_t shortest = UINT32_MAX;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        shortest = std::min(shortest, frames[i] - frames[i - 1]);
    }
    EXPECT_GE(shortest, wireFrames) << "frames at " << rate << " Hz";
    EXPECT_EQ(editor->midi().status(), "Wrote 3 scales: 00, 05, 15");
}

}  // namespace
}  // namespace velqora::test
