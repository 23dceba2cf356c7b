// The live-send throttle, forced sends and the trailing send, measured by what arrives over JACK.
#include <gtest/gtest.h>

#include "JackEditor.h"
#include "midi/MtsMessages.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;
using LiveSend = JackEditor;
using Messages = std::vector<JackReceiver::Message>;

// Lets the throttle's interval run out long since, then returns what arrived after the first
// message, once everything sent is in (also what went to `elsewhere`).
Messages afterTheFirstOnceTheIntervalIsOver(JackEditor& t,
                                            std::initializer_list<JackReceiver*> elsewhere = {}) {
    t.editor.advance(200ms);
    Messages arrived = t.arrivedOnceSent(elsewhere);
    EXPECT_FALSE(arrived.empty());
    if (!arrived.empty()) {
        arrived.erase(arrived.begin());
    }
    return arrived;
}

TEST_F(LiveSend, DragIsThrottledAndReleaseSendsTheFinalValue) {
    // G dragged from 0 to +40 in 0.2 s, one slider report every 10 ms.
    editor->onHold(7);
    for (int step = 1; step <= 20; ++step) {
        editor.advance(10ms);
        editor->noteEditorSliderMoved(2.0 * step);
    }
    const auto duringDrag = arrivedOnceSent();
    EXPECT_LE(duringDrag.size(), 5u);
    EXPECT_GE(duringDrag.size(), 4u);
    for (std::size_t i = 1; i < statusTimes.size(); ++i) {
        EXPECT_GE(statusTimes[i] - statusTimes[i - 1], 45ms) << i;
    }

    editor->noteEditorDragEnded();
    auto all = receiver.waitForMessages(duringDrag.size() + 1);
    ASSERT_EQ(all.size(), duringDrag.size() + 1);
    EXPECT_EQ(all.back(), sent(7, 40));
    EXPECT_EQ(editor->values()[7], 40);
    EXPECT_EQ(editor->midi().status(), "G +40\u00A2 sent \u2022 Scale 03");

    // The release carried the last value: closing and waiting sends nothing more.
    editor->noteEditorClosed();
    editor.advance(200ms);
    EXPECT_EQ(receiver.settle().size(), all.size());
}

TEST_F(LiveSend, UnchangedValuesAreNotThrottledSendsButForcedOnesAlwaysGo) {
    editor->onHold(7);
    editor->noteEditorSliderMoved(0.4);  // rounds to the value already there
    editor.advance(100ms);
    editor->setTuningSlider(7, -0.3);
    EXPECT_TRUE(receiver.settle().empty());
    EXPECT_FALSE(editor->lastLiveSend().has_value());

    editor->noteEditorDragEnded();
    editor->noteEditorQuickValue(25);  // within 45 ms of the release: forced anyway
    editor->noteEditorQuickValue(25);  // the same value again
    const auto arrived = receiver.waitForMessages(3);
    EXPECT_EQ(arrived, (Messages{sent(7, 0), sent(7, 25), sent(7, 25)}));
}

TEST_F(LiveSend, TapsAreNeverThrottledAndLeaveTheClockAlone) {
    editor->setTuningSlider(4, -14);  // a throttled send: starts the interval
    const auto started = editor->lastLiveSend();
    ASSERT_TRUE(started.has_value());
    editor.advance(1ms);
    editor->onTap(4);
    editor->onTap(4);
    EXPECT_EQ(receiver.waitForMessages(3), (Messages{sent(4, -14), sent(4, -14), sent(4, -14)}));
    EXPECT_EQ(editor->lastLiveSend(), started);
}

TEST_F(LiveSend, NoteEditorAndTuningPanelShareOneClock) {
    editor->onHold(0);
    editor->noteEditorSliderMoved(10);
    editor.advance(20ms);
    editor->setTuningSlider(9, 12);  // held back by the note editor's send 20 ms ago
    EXPECT_EQ(arrivedOnceSent(), Messages{sent(0, 10)});
    editor.advance(30ms);
    editor->noteEditorSliderMoved(11);  // 50 ms after the first send, but the trailing A went at 45
    EXPECT_EQ(receiver.waitForMessages(2), (Messages{sent(0, 10), sent(9, 12)}));
    editor.advance(100ms);
    EXPECT_EQ(receiver.waitForMessages(3), (Messages{sent(0, 10), sent(9, 12), sent(0, 11)}));
}

TEST_F(LiveSend, HeldBackChangeGoesOutOnceUnlessSomethingElseCarriedIt) {
    struct Case {
        const char* what;
        std::function<void(ContentView&)> meanwhile;
        // Everything that arrives after the first send of D, by the time the interval is long over.
        std::function<Messages(JackEditor&)> expected;
        int shownD = -30;  // D's value on screen afterwards
    };
    const auto dAtMinus30 = [](JackEditor& t) { return Messages{t.sent(2, -30)}; };
    const auto nothing = [](JackEditor&) { return Messages{}; };
    const std::vector<Case> cases = {
        {"nothing else happens (the trailing send)", [](ContentView&) {}, dAtMinus30},
        {"a tap on D carried it", [](ContentView& e) { e.onTap(2); }, dAtMinus30},
        {"a whole-scale send carried it", [](ContentView& e) { e.sendFullTuning(); },
         [](JackEditor& t) {
             Messages scale;
             for (int note = 0; note < 12; ++note) {
                 scale.push_back(t.sent(note, t.editor->values()[note]));
             }
             return scale;
         }},
        {"Live MIDI turned off", [](ContentView& e) { e.setLiveEnabled(false); }, nothing},
        {"Live MIDI off and on again",
         [](ContentView& e) {
             e.setLiveEnabled(false);
             e.setLiveEnabled(true);
         },
         nothing},
        {"an unsupported instrument chosen", [](ContentView& e) { e.setSelectedInstrument("Kronos"); },
         nothing},
        // Loading sends nothing by itself; the trailing send carries the value the user set.
        {"a preset loaded meanwhile", [](ContentView& e) { e.loadPreset(1); }, dAtMinus30, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->setSelectedInstrument("Kronos 2");
        editor->setLiveEnabled(true);
        editor.advance(1s);
        clearReceived();
        // D moved by the keyboard or a click on its track: no release follows.
        editor->setTuningSlider(2, -10);
        editor.advance(10ms);
        editor->setTuningSlider(2, -20);
        editor.advance(10ms);
        editor->setTuningSlider(2, -30);
        ASSERT_EQ(receiver.waitForMessages(1), Messages{sent(2, -10)});
        c.meanwhile(editor.editor());
        const Messages expected = c.expected(*this);
        const Messages arrived = afterTheFirstOnceTheIntervalIsOver(*this);
        EXPECT_EQ(arrived, expected);
        EXPECT_EQ(editor->values()[2], c.shownD);
    }
}

TEST_F(LiveSend, HeldBackChangeGoesWhereItWasMadeWhateverHappensMeanwhile) {
    JackReceiver other{"editor-other-receiver"};
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(editor.selectDestination(receiver.portName()));
    const auto selectOther = [&] { ASSERT_TRUE(editor.selectDestination(other.portName())); };
    const auto setD = [&](int cents) {
        editor->onHold(2);
        editor->noteEditorQuickValue(cents);  // forced: goes out at once
        editor->noteEditorClosed();
    };
    // The held-back change was D -30 for Kronos 2, user scale 03, on `receiver`.
    const auto held = message("Kronos 2", 3, 2, -30);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        Messages arrives;             // at `receiver` after the first send of D
        Messages arrivesElsewhere{};  // at `other`
    };
    Messages resetInSlot7;
    for (int note = 0; note < 12; ++note) {
        resetInSlot7.push_back(message("Kronos 2", 7, note, 0));
    }
    resetInSlot7.push_back(held);
    const std::vector<Case> cases = {
        {"another user scale chosen", [&] { editor->setSlot(7); }, {held}},
        {"another instrument chosen", [&] { editor->setSelectedInstrument("Nautilus"); }, {held}},
        {"a preset loaded, which sends nothing", [&] { editor->loadPreset(1); }, {held}},
        {"another user scale, then reset",
         [&] {
             editor->setSlot(7);
             editor->resetScale();
         },
         resetInSlot7},
        {"another user scale, then D set there",
         [&] {
             editor->setSlot(7);
             setD(40);
         },
         {message("Kronos 2", 7, 2, 40), held}},
        {"D set again in the same user scale", [&] { setD(40); }, {message("Kronos 2", 3, 2, 40)}},
        {"another destination chosen", selectOther, {held}},
        {"another destination, then D set there",
         [&] {
             selectOther();
             setD(40);
         },
         {held},
         {message("Kronos 2", 3, 2, 40)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->setSelectedInstrument("Kronos 2");
        editor->setSlot(3);
        ASSERT_TRUE(editor.selectDestination(receiver.portName()));
        editor.advance(1s);
        clearReceived();
        other.clear();
        editor->setTuningSlider(2, -10);
        editor.advance(10ms);
        editor->setTuningSlider(2, -30);
        ASSERT_EQ(receiver.waitForMessages(1), Messages{message("Kronos 2", 3, 2, -10)});
        c.meanwhile();
        const Messages arrived = afterTheFirstOnceTheIntervalIsOver(*this, {&other});
        EXPECT_EQ(arrived, c.arrives);
        EXPECT_EQ(other.settle(0ms), c.arrivesElsewhere);
        if (c.arrives.back() == held) {
            EXPECT_EQ(editor->midi().status(), "D -30\u00A2 sent \u2022 Scale 03");
        }
    }
}

TEST_F(LiveSend, HeldBackChangeWithNoDestinationSelectedIsRefusedLater) {
    editor->midi().setSelected(-1);
    editor->setTuningSlider(2, -10);
    editor->setTuningSlider(2, -30);
    ASSERT_TRUE(editor.selectDestination(receiver.portName()));
    editor->midi().setStatus("Ready");
    editor.advance(200ms);
    EXPECT_TRUE(receiver.settle().empty());
    EXPECT_EQ(editor->midi().status(), "Select a MIDI destination first.");
}

TEST_F(LiveSend, TuningStandardTrailingSendCarriesTheTwelveValuesOfItsEdit) {
    const auto asEdited = [](JackEditor& t) {
        std::vector<int> values(12, 0);
        values[2] = -30;
        values[4] = 20;
        return Messages{t.octaveTuning(values)};
    };
    const auto current = [](JackEditor& t) { return Messages{t.octaveTuning(t.editor->values())}; };
    struct Case {
        const char* what;
        std::function<void(ContentView&)> meanwhile;
        std::function<Messages(JackEditor&)> expected;  // after the first send, evaluated after `meanwhile`
    };
    const std::vector<Case> cases = {
        {"nothing else happens", [](ContentView&) {}, asEdited},
        {"a preset loaded, which sends nothing", [](ContentView& e) { e.loadPreset(1); }, asEdited},
        {"another user scale chosen", [](ContentView& e) { e.setSlot(7); }, asEdited},
        {"another instrument chosen", [](ContentView& e) { e.setSelectedInstrument("Nautilus"); }, asEdited},
        // Every tuning message sets all twelve notes: a later one carries what was held back.
        {"a preset loaded, then G tapped",
         [](ContentView& e) {
             e.loadPreset(1);
             e.onTap(7);
         },
         current},
        {"a reset", [](ContentView& e) { e.resetScale(); }, current},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->setSelectedInstrument("MIDI Tuning Standard");
        editor->loadPreset(0);
        editor.advance(1s);
        clearReceived();
        editor->setTuningSlider(2, -10);
        editor.advance(10ms);
        editor->setTuningSlider(2, -30);
        editor.advance(10ms);
        editor->setTuningSlider(4, 20);
        std::vector<int> first(12, 0);
        first[2] = -10;
        ASSERT_EQ(receiver.waitForMessages(1), Messages{octaveTuning(first)});
        c.meanwhile(editor.editor());
        const Messages expected = c.expected(*this);
        const Messages arrived = afterTheFirstOnceTheIntervalIsOver(*this);
        EXPECT_EQ(arrived, expected);
    }
    EXPECT_EQ(editor->midi().status(), "12 notes sent \u2022 MTS");
}

// In the forms whose live edit retunes one pitch class alone, a held-back change of one note is
// carried only by a later send of that note; in the bulk dump with single-note changes off,
// every live edit is the whole dump again.
TEST_F(LiveSend, TuningStandardFormsSendWhatALiveEditOfTheirFormRetunes) {
    const auto messagesOf = [](const std::vector<std::vector<std::uint8_t>>& built) {
        Messages messages;
        for (const auto& message : built) {
            messages.emplace_back(message.begin(), message.end());
        }
        return messages;
    };
    struct Case {
        MtsSettings settings;
        bool perNote;  // a live edit sends the edited pitch class alone
    };
    const Case cases[] = {
        {{MtsFormat::singleNote, 16, 5, 442.0, true}, true},
        {{MtsFormat::bulkDump, 0x7F, 3, 440.0, true}, true},
        {{MtsFormat::bulkDump, 0x7F, 3, 440.0, false}, false},
        {{MtsFormat::octave1Byte, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(mtsFormatName(c.settings.format)) +
                     (c.settings.liveEditsAsSingleNote ? "" : ", live edits as the whole dump"));
        editor->setSelectedInstrument("MIDI Tuning Standard");
        editor->setMtsSettings(c.settings);
        editor->loadPreset(0);
        editor.advance(1s);
        clearReceived();
        // D at once, then D again and E within the interval: both held back.
        editor->setTuningSlider(2, -10);
        std::vector<int> first(12, 0);
        first[2] = -10;
        const auto live = [&](const std::vector<int>& values, int note) {
            return messagesOf(mtsLiveEditMessages(c.settings, std::span<const int, 12>(values.data(), 12),
                                                  note, editor->exportDescription()));
        };
        ASSERT_EQ(receiver.waitForMessages(1), live(first, 2));
        editor.advance(10ms);
        editor->setTuningSlider(2, -30);
        editor.advance(10ms);
        editor->setTuningSlider(4, 20);
        std::vector<int> dHeld = first;
        dHeld[2] = -30;
        std::vector<int> both = dHeld;
        both[4] = 20;
        Messages expected = live(both, 4);
        if (c.perNote) {
            expected = live(dHeld, 2);
            const Messages e = live(both, 4);
            expected.insert(expected.end(), e.begin(), e.end());
        }
        EXPECT_EQ(afterTheFirstOnceTheIntervalIsOver(*this), expected);
        // A whole-scale send is the form's whole tuning.
        clearReceived();
        editor->sendFullTuning();
        EXPECT_EQ(receiver.waitForMessages(c.settings.format == MtsFormat::singleNote ? 2 : 1),
                  messagesOf(mtsTuningMessages(c.settings, std::span<const int, 12>(both.data(), 12),
                                               editor->exportDescription())));
    }
}

}  // namespace
}  // namespace velqora::test
