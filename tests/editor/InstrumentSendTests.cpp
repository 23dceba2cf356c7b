// Taps, resets and memory loads as the instrument receives them over JACK.
#include <gtest/gtest.h>

#include "JackEditor.h"

namespace velqora::test {
namespace {

using Messages = std::vector<JackReceiver::Message>;
using InstrumentSend = JackEditor;
using namespace std::chrono_literals;

TEST_F(InstrumentSend, TapSendsThatNotesCurrentValue) {
    editor->setLiveEnabled(false);
    editor->setTuningSlider(1, 12);
    editor->setLiveEnabled(true);
    editor->onTap(1);
    const Messages arrived = receiver.waitForMessages(1);
    const JackReceiver::Message kronosCSharpPlus12InSlot3 = {0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00,
                                                             0x03, 0x26, 0x01, 0x00, 0x00, 0x0C, 0xF7};
    EXPECT_EQ(arrived, Messages{kronosCSharpPlus12InSlot3});
    EXPECT_EQ(editor->midi().status(), "C\u266F +12\u00A2 sent \u2022 Scale 03");
}

// With a maqam loaded the status names the note as the maqam spells it.
TEST_F(InstrumentSend, TheStatusSpellsTheNoteAsTheMaqamDoes) {
    editor->setLiveEnabled(false);
    ASSERT_TRUE(editor->loadLibraryTuning("Bayati (Arabic, quarter tones)"));
    editor->setLiveEnabled(true);
    editor->onTap(4);
    receiver.waitForMessages(1);
    EXPECT_EQ(editor->midi().status(), "E\u00BD\u266D -50\u00A2 sent \u2022 Scale 03");
    editor->onTap(10);
    receiver.waitForMessages(1);
    EXPECT_EQ(editor->midi().status(), "B\u266D +0\u00A2 sent \u2022 Scale 03");
    // A key outside the maqam changed: the plain names are back.
    editor->setLiveEnabled(false);
    editor->setTuningSlider(1, 7);
    editor->setLiveEnabled(true);
    editor->onTap(10);
    receiver.waitForMessages(1);
    EXPECT_EQ(editor->midi().status(), "A\u266F +0\u00A2 sent \u2022 Scale 03");
}

TEST_F(InstrumentSend, ResetWritesTwelveZerosIntoTheSelectedSlot) {
    editor->setSelectedInstrument("Nautilus");
    editor->setSlot(5);
    editor->setLiveEnabled(false);
    editor->setTuningSlider(4, -50);
    editor->setLiveEnabled(true);
    editor->resetScale();
    Messages expected;
    for (int note = 0; note < 12; ++note) {
        expected.push_back(message("Nautilus", 5, note, 0));
    }
    EXPECT_EQ(receiver.waitForMessages(12), expected);
    EXPECT_EQ(receiver.settle().size(), 12u);
    EXPECT_EQ(editor->values(), std::vector<int>(12, 0));
    EXPECT_EQ(editor->midi().status(), "12 notes sent \u2022 Scale 05");
}

TEST_F(InstrumentSend, LoadingAFilledSlotSendsItsWholeScale) {
    editor->setLiveEnabled(false);
    const std::vector<int> maqam = {0, -50, 0, 0, -25, 0, 0, 14, -14, 0, -99, 99};
    for (int note = 0; note < 12; ++note) {
        editor->setTuningSlider(note, maqam[static_cast<std::size_t>(note)]);
    }
    editor->saveMemory();
    editor->resetScale();
    editor->setLiveEnabled(true);
    editor->setSelectedInstrument("Nautilus");
    editor->loadMemory(0);
    Messages expected;
    for (int note = 0; note < 12; ++note) {
        expected.push_back(message("Nautilus", 3, note, maqam[static_cast<std::size_t>(note)]));
        EXPECT_EQ(expected.back().size(), 16u);
    }
    EXPECT_EQ(receiver.waitForMessages(12), expected);
    EXPECT_EQ(receiver.settle().size(), 12u);
    EXPECT_EQ(editor->values(), maqam);
}

TEST_F(InstrumentSend, NothingArrivesWithoutLiveMidiOrForAnUnsupportedInstrument) {
    editor->setLiveEnabled(false);
    editor->setTuningSlider(6, 20);
    editor->saveMemory();
    QTemporaryDir scalaFolder;
    const std::filesystem::path scale = scalaFolder.filePath(QStringLiteral("fifths.scl")).toStdString();
    writeWholeFile(scale,
                   "Fifths\n12\n90.\n204.\n294.\n408.\n498.\n588.\n702.\n792.\n906.\n996.\n1110.\n2/1\n");
    struct Case {
        const char* what;
        bool live;
        const char* instrument;
        std::function<void(ContentView&)> action;
    };
    const std::vector<Case> cases = {
        {"load memory, Kronos", true, "Kronos", [](ContentView& e) { e.loadMemory(0); }},
        {"load memory, Live MIDI off", false, "Nautilus", [](ContentView& e) { e.loadMemory(0); }},
        {"reset, Kronos", true, "Kronos", [](ContentView& e) { e.resetScale(); }},
        {"reset, Live MIDI off", false, "Kronos 3", [](ContentView& e) { e.resetScale(); }},
        {"tap, Kronos", true, "Kronos", [](ContentView& e) { e.onTap(6); }},
        {"full tuning, lower case", true, "nautilus", [](ContentView& e) { e.sendFullTuning(); }},
        {"note editor, Kronos", true, "Kronos",
         [](ContentView& e) {
             e.onHold(6);
             e.noteEditorQuickValue(50);
             e.noteEditorDone();
         }},
        {"loading a preset never sends", true, "Kronos 3", [](ContentView& e) { e.loadPreset(1); }},
        {"importing a scale never sends", true, "Kronos 3",
         [&scale](ContentView& e) {
             e.importScala(scale, std::nullopt);
             EXPECT_EQ(e.memoryMessage(), "Imported \u2068fifths.scl\u2069");
         }},
        {"Live MIDI turned on sends nothing by itself", true, "Kronos 3", [](ContentView&) {}},
    };
    for (const auto& c : cases) {
        editor->setLiveEnabled(c.live);
        editor->setSelectedInstrument(c.instrument);
        c.action(editor.editor());
        EXPECT_TRUE(receiver.settle(std::chrono::milliseconds(60)).empty()) << c.what;
    }
}

TEST_F(InstrumentSend, TuningStandardGetsTheCurrentTwelveValuesInOneMessageForEverySend) {
    const std::vector<int> maqam = {0, -50, 0, 0, -25, 0, 14, 0, -14, 0, -99, 99};
    editor->setLiveEnabled(false);
    for (int note = 0; note < 12; ++note) {
        editor->setTuningSlider(note, maqam[static_cast<std::size_t>(note)]);
    }
    editor->saveMemory();
    struct Case {
        const char* what;
        std::function<void(ContentView&)> action;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"the tuning panel moves F\u266F", [](ContentView& e) { e.setTuningSlider(6, 20); },
         "F\u266F +20\u00A2 sent \u2022 MTS"},
        {"a tap on F\u266F", [](ContentView& e) { e.onTap(6); }, "F\u266F +14\u00A2 sent \u2022 MTS"},
        {"the note editor sets C\u266F",
         [](ContentView& e) {
             e.onHold(1);
             e.noteEditorQuickValue(-40);
             e.noteEditorClosed();
         },
         "C\u266F -40\u00A2 sent \u2022 MTS"},
        {"reset", [](ContentView& e) { e.resetScale(); }, "12 notes sent \u2022 MTS"},
        {"SEND FULL TUNING", [](ContentView& e) { e.sendFullTuning(); }, "12 notes sent \u2022 MTS"},
        {"a memory loaded",
         [](ContentView& e) {
             e.setLiveEnabled(false);
             e.resetScale();
             e.setLiveEnabled(true);
             e.loadMemory(0);
         },
         "12 notes sent \u2022 MTS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->setLiveEnabled(false);
        for (int note = 0; note < 12; ++note) {
            editor->setTuningSlider(note, maqam[static_cast<std::size_t>(note)]);
        }
        editor->setLiveEnabled(true);
        editor->setSelectedInstrument("MIDI Tuning Standard");
        editor->setSlot(9);  // no user scales: the slot changes nothing
        editor.advance(std::chrono::seconds(1));
        receiver.clear();
        c.action(editor.editor());
        EXPECT_EQ(receiver.waitForMessages(1), Messages{octaveTuning(editor->values())});
        EXPECT_EQ(receiver.settle().size(), 1u);
        EXPECT_EQ(editor->midi().status(), c.status);
    }
}

TEST_F(InstrumentSend, EveryMessageNamesTheChosenChannelAndAHeldBackChangeKeepsItsOwn) {
    auto onChannel = [](JackReceiver::Message bytes, std::uint8_t third) {
        bytes[2] = third;
        return bytes;
    };
    editor->setChannel(10);
    editor->setTuningSlider(2, 5);  // goes at once
    editor->setTuningSlider(2, 6);  // inside the interval: held back on channel 10
    editor->setChannel(16);
    editor->setTuningSlider(4, -7);  // held back too, on channel 16
    Messages expected = {onChannel(sent(2, 5), 0x39)};
    EXPECT_EQ(receiver.waitForMessages(1), expected);

    // Each trailing send leaves on the channel its change was made for.
    editor.advance(200ms);
    expected.push_back(onChannel(sent(2, 6), 0x39));
    expected.push_back(onChannel(sent(4, -7), 0x3F));
    EXPECT_EQ(receiver.waitForMessages(3), expected);

    editor->resetScale();
    for (int note = 0; note < 12; ++note) {
        expected.push_back(onChannel(sent(note, 0), 0x3F));
    }
    EXPECT_EQ(receiver.waitForMessages(expected.size()), expected);
    EXPECT_EQ(receiver.settle(), expected);
}

}  // namespace
}  // namespace velqora::test
