// The stage controls on the scripted MIDI service: what the bank writer, COMPARE, ALL NOTES OFF
// and a recall from a bound control send, byte for byte and when, and what the bank remembers.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "StageHarness.h"
#include "editor/LiveDifference.h"
#include "editor/SessionKeeper.h"
#include "midi/ChannelMessages.h"
#include "model/TuningFiles.h"

namespace velqora::test {
namespace {

using namespace std::chrono_literals;
using Bytes = StageHarness::Bytes;

const BankKey kronos{"Kronos 3", 1};

std::vector<int> rast() { return {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50}; }
std::vector<int> bayati() { return {0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, -50}; }

void putMemory(StageHarness& t, int index, const std::vector<int>& cents) {
    t->loadMemory(index);  // selects it
    t->setTuning(TuningState{.values = cents, .root = 0, .customName = {}, .selectedPreset = 0});
    t->saveMemory();
}

TEST(BankWriter, WritesTheFilledSlotsInOrderTwelveMessagesEachPacedByTheWireTimeAndThePeriod) {
    StageHarness t;
    t.midi().period = 2667us;  // 128 frames at 48 kHz
    UserScaleBank bank;
    bank[7] = UserScale::whole("Bayati", 2, bayati());
    bank[2] = UserScale::whole("Rast", 0, rast());
    BankWriter& writer = t.stage().bankWriter();
    std::vector<std::string> progress;
    QObject::connect(&writer, &BankWriter::changed, [&] {
        if (!writer.progress().empty()) {
            progress.push_back(writer.progress());
        }
    });

    ASSERT_TRUE(writer.start(bank, "Kronos 3", 1));
    EXPECT_TRUE(writer.isWriting());
    t.runTimers();

    const auto sent = t.takeSent();
    ASSERT_EQ(sent.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const int slot = i < 12 ? 2 : 7;
        const auto& cents = i < 12 ? rast() : bayati();
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].bytes,
                  korgNote(slot, i % 12, cents[static_cast<std::size_t>(i % 12)]))
            << i;
        if (i > 0) {
            // A message may leave up to one period early against its timer: the gap covers it.
            EXPECT_GE(sent[static_cast<std::size_t>(i)].at - sent[static_cast<std::size_t>(i - 1)].at,
                      BankWriter::wireTime + t.midi().period)
                << i;
        }
    }
    EXPECT_EQ(progress,
              (std::vector<std::string>{"Writing Scale 02 of 16\u2026", "Writing Scale 07 of 16\u2026"}));
    EXPECT_FALSE(writer.isWriting());
    EXPECT_EQ(t->midi().status(), "Wrote 2 scales: 02, 07");
    EXPECT_EQ(t.stage().bankStore().bank(kronos)[2], bank[2]);
    EXPECT_EQ(t.stage().bankStore().bank(kronos)[7], bank[7]);
    EXPECT_FALSE(t.stage().bankStore().bank(kronos)[3].has_value());
}

TEST(BankWriter, CancelStopsAtOnceAndTheStatusNamesWhatWasWrittenWhole) {
    StageHarness t;
    UserScaleBank bank;
    bank[0] = UserScale::whole("Rast", 0, rast());
    bank[1] = UserScale::whole("Bayati", 2, bayati());
    BankWriter& writer = t.stage().bankWriter();
    ASSERT_TRUE(writer.start(bank, "Kronos 3", 1));
    while (t.midi().sent.size() < 14) {
        t.advance(1ms);
    }
    writer.cancel();
    t.runTimers();
    EXPECT_EQ(t.midi().sent.size(), 14u);
    EXPECT_EQ(t->midi().status(), "Writing cancelled after Scale 00");
    EXPECT_TRUE(writer.progress().empty());
    // Slot 01 got two notes: the bank knows those two, no more.
    const auto& half = t.stage().bankStore().bank(kronos)[1];
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->cents[0], 0);
    EXPECT_EQ(half->cents[1], 0);
    EXPECT_FALSE(half->cents[2].has_value());
}

TEST(BankWriter, RefusesWhatCannotBeWrittenAndSendsNothing) {
    struct Case {
        const char* what;
        std::string instrument;
        bool filled;
        bool destination;
        std::string status;
    };
    const Case cases[] = {
        {"nothing put", "Kronos 3", false, true, "No scale to write: put a tuning into a slot first"},
        {"no user scales", "MIDI Tuning Standard", true, true,
         "User scales are written to Kronos 2, Kronos 3 and Nautilus"},
        {"no destination", "Nautilus", true, false, "Select a MIDI destination first."},
    };
    for (const Case& c : cases) {
        StageHarness t;
        if (!c.destination) {
            t.midi().destinations.clear();
            t->midi().refresh();
        }
        UserScaleBank bank;
        if (c.filled) {
            bank[4] = UserScale::whole("Rast", 0, rast());
        }
        EXPECT_FALSE(t.stage().bankWriter().start(bank, c.instrument, 1)) << c.what;
        t.runTimers();
        EXPECT_TRUE(t.midi().sent.empty()) << c.what;
        EXPECT_EQ(t->midi().status(), c.status) << c.what;
    }
}

TEST(BankStore, FullSendsAndLiveEditsAreRememberedPerInstrumentAndChannelAcrossARestart) {
    QTemporaryDir temp;
    const std::filesystem::path folder = std::filesystem::path(temp.path().toStdString()) / "data";
    {
        StageHarness t(folder);
        t.stage();  // listens from now on
        t->setSlot(5);
        t->setTuning(TuningState{.values = rast(), .root = 0, .customName = "Rast", .selectedPreset = 0});
        t->sendFullTuning();
        // A live edit into a slot nothing was written to: only that note is known there.
        t->setSlot(9);
        t->setTuningSlider(4, -40);
        // Another channel is another instrument.
        t->setChannel(3);
        t->setSlot(5);
        t->sendFullTuning();
        t.stage().bankStore().flush();
    }
    StageHarness again(folder);
    const BankStore& store = again.stage().bankStore();
    ASSERT_TRUE(store.bank(kronos)[5].has_value());
    EXPECT_EQ(store.bank(kronos)[5]->values(), rast());
    EXPECT_EQ(store.bank(kronos)[5]->name, "Rast");
    ASSERT_TRUE(store.bank(kronos)[9].has_value());
    EXPECT_EQ(store.bank(kronos)[9]->cents[4], -40);
    EXPECT_FALSE(store.bank(kronos)[9]->cents[3].has_value());
    EXPECT_TRUE(store.bank({"Kronos 3", 3})[5].has_value());
    EXPECT_FALSE(store.bank({"Nautilus", 1})[5].has_value());
    EXPECT_TRUE(store.notice().empty());
}

TEST(BankStore, ADamagedFileIsKeptAndSetAsideBeforeTheFirstWrite) {
    QTemporaryDir temp;
    const std::filesystem::path folder = std::filesystem::path(temp.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    const std::string damaged = R"([{"instrument": "Kronos 3", "channel": 1, "slots": [1, 2]}])";
    writeFileAtomically(bankStoreFilePath(folder), damaged);
    StageHarness t(folder);
    EXPECT_FALSE(t.stage().bankStore().notice().empty());
    // Said where the program's other files' troubles are.
    EXPECT_NE(t->memoryMessage().find("user-scales.json could not be read"), std::string::npos)
        << t->memoryMessage();
    EXPECT_FALSE(t.stage().currentBank()[0].has_value());
    // Untouched until something is written.
    std::string text;
    ASSERT_EQ(readSmallFile(bankStoreFilePath(folder), largestBankFile, text), SmallFileRead::Read);
    EXPECT_EQ(text, damaged);

    t->sendFullTuning();
    t.stage().bankStore().flush();
    int asideWithTheDamagedText = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string content;
        if (entry.path().filename().string().starts_with("user-scales.json.damaged-") &&
            readSmallFile(entry.path(), largestBankFile, content) == SmallFileRead::Read &&
            content == damaged) {
            ++asideWithTheDamagedText;
        }
    }
    EXPECT_EQ(asideWithTheDamagedText, 1);
    ASSERT_EQ(readSmallFile(bankStoreFilePath(folder), largestBankFile, text), SmallFileRead::Read);
    const auto banks = decodeBankStore(text);
    ASSERT_TRUE(banks.has_value());
    ASSERT_EQ(banks->size(), 1u);
    EXPECT_TRUE(banks->front().scales[0].has_value());
}

TEST(BankStore, AWriteThatFailsIsSaidInTheMemoryArea) {
    QTemporaryDir temp;
    // A plain file where the data folder belongs stops every user, root included.
    const std::filesystem::path folder = std::filesystem::path(temp.path().toStdString()) / "data";
    writeFileAtomically(folder, "not a folder");
    StageHarness t(folder);
    t->sendFullTuning();
    t.stage().bankStore().flush();
    for (int i = 0; i < 100 && t->memoryMessage().find("user-scales.json") == std::string::npos; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(t->memoryMessage().starts_with("user-scales.json could not be saved ("))
        << t->memoryMessage();
}

TEST(Compare, SwitchesToTheLoadedTuningAndBackSendingOnlyTheNotesThatDifferAndNoStep) {
    StageHarness t;
    putMemory(t, 2, rast());
    t->loadMemory(2);
    t->setSlot(3);
    t.takeSent();
    t->setTuningSlider(11, -30);  // B from -50 to -30
    t->setTuningSlider(2, 20);    // D from 0 to +20 (after the throttle's interval)
    t.advance(100ms);
    t.takeSent();
    const int steps = t->history().count();
    CompareState& compare = t.stage().compare();
    std::vector<std::vector<int>> switched;
    QObject::connect(&compare, &CompareState::switched,
                     [&](const std::vector<int>& notes) { switched.push_back(notes); });

    compare.toggle();
    EXPECT_TRUE(compare.isComparing());
    EXPECT_EQ(t->values(), rast());
    EXPECT_EQ(t.takeBytes(), (std::vector<Bytes>{korgNote(3, 2, 0), korgNote(3, 11, -50)}));
    compare.toggle();
    EXPECT_FALSE(compare.isComparing());
    EXPECT_EQ(t->values()[11], -30);
    EXPECT_EQ(t->values()[2], 20);
    EXPECT_EQ(t.takeBytes(), (std::vector<Bytes>{korgNote(3, 2, 20), korgNote(3, 11, -30)}));
    EXPECT_EQ(switched, (std::vector<std::vector<int>>{{2, 11}, {2, 11}}));
    EXPECT_EQ(t->history().count(), steps);

    // An edit while comparing gives the edited tuning back first, then edits it.
    compare.toggle();
    t.takeSent();
    t.advance(100ms);
    t->setTuningSlider(7, 10);
    EXPECT_FALSE(compare.isComparing());
    EXPECT_EQ(t->values()[11], -30);
    EXPECT_EQ(t->values()[7], 10);
    EXPECT_EQ(t.takeBytes(),
              (std::vector<Bytes>{korgNote(3, 2, 20), korgNote(3, 11, -30), korgNote(3, 7, 10)}));
    t->undo();
    EXPECT_EQ(t->values()[7], 0);
    EXPECT_EQ(t->values()[11], -30);
}

TEST(Compare, TheMidiTuningStandardGetsTheWholeTuningOnceAndLiveMidiOffSendsNothing) {
    StageHarness t;
    t->setSelectedInstrument("MIDI Tuning Standard");
    putMemory(t, 0, rast());
    t->loadMemory(0);
    t->setTuningSlider(4, 10);
    t.takeSent();
    t.stage().compare().toggle();
    const auto sent = t.takeBytes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().front(), 0xF0);
    t.stage().compare().toggle();
    t->setLiveEnabled(false);
    t.takeSent();
    t.stage().compare().toggle();
    EXPECT_TRUE(t.takeSent().empty());
    EXPECT_EQ(t->values(), rast());
}

TEST(AllNotesOff, SendsNotesOffAndSoundOffOnAllSixteenChannels) {
    StageHarness t;
    t->midi().sendAllNotesOff();
    const auto sent = t.takeBytes();
    ASSERT_EQ(sent.size(), 32u);
    for (int channel = 0; channel < 16; ++channel) {
        const auto status = static_cast<std::uint8_t>(0xB0 | channel);
        EXPECT_EQ(sent[static_cast<std::size_t>(2 * channel)], (Bytes{status, 123, 0}));
        EXPECT_EQ(sent[static_cast<std::size_t>(2 * channel + 1)], (Bytes{status, 120, 0}));
    }
    EXPECT_EQ(t->midi().status(), "All notes off sent \u2022 16 channels");
}

TEST(Recall, ABoundControlRecallsItsMemorySendingOnlyWhatTheSlotDoesNotHoldYet) {
    StageHarness t;
    putMemory(t, 0, rast());
    putMemory(t, 1, bayati());
    t->setSlot(6);
    MidiBindings& bindings = t.stage().bindings();
    EXPECT_FALSE(t.midi().listening);  // nothing bound: MIDI IN is not even listened to

    // Learn a sustain pedal on channel 2 for memory 2, a pad (note 36, channel 10) for memory 1.
    bindings.learn(memoryAction(1));
    EXPECT_TRUE(t.midi().listening);
    t.midi().play({0xB1, 64, 127});
    QCoreApplication::processEvents();
    ASSERT_EQ(bindings.binding(memoryAction(1)), (MidiControl{MidiControl::Kind::ControlChange, 2, 64}));
    EXPECT_FALSE(bindings.learning().has_value());
    bindings.learn(memoryAction(0));
    t.midi().play({0x89, 36, 0});  // a release teaches nothing
    t.midi().play({0x99, 36, 100});
    QCoreApplication::processEvents();
    ASSERT_EQ(bindings.binding(memoryAction(0)), (MidiControl{MidiControl::Kind::Note, 10, 36}));
    EXPECT_EQ(bindings.binding(memoryAction(0))->text(), "Note C2 \u00B7 Ch 10");
    t.takeSent();

    // Slot 06 unknown: the pad recalls Rast with all twelve notes.
    t.midi().play({0x99, 36, 90});
    QCoreApplication::processEvents();
    std::vector<Bytes> all;
    for (int note = 0; note < 12; ++note) {
        all.push_back(korgNote(6, note, rast()[static_cast<std::size_t>(note)]));
    }
    EXPECT_EQ(t.takeBytes(), all);
    EXPECT_EQ(t->selectedMemory(), 0);

    // The pedal: still held from learning, it acts only once it has come up and goes down again.
    t.advance(100ms);
    t.midi().play({0xB1, 64, 100});
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.takeSent().empty());
    t.midi().play({0xB1, 64, 0});
    t.midi().play({0xB1, 64, 63});
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.takeSent().empty());
    t.midi().play({0xB1, 64, 64});
    QCoreApplication::processEvents();
    // Rast to Bayati moves E and D: those two alone.
    EXPECT_EQ(t.takeBytes(), (std::vector<Bytes>{korgNote(6, 2, -50), korgNote(6, 4, 0)}));
    EXPECT_EQ(t->values(), bayati());

    // Forgotten, the pad retunes nothing.
    bindings.forget(memoryAction(0));
    t.midi().play({0x99, 36, 90});
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.takeSent().empty());
    EXPECT_EQ(t->values(), bayati());
}

TEST(Recall, ProgramChangesStepThroughTheFilledMemoriesRoundTheEight) {
    StageHarness t;
    putMemory(t, 1, rast());
    putMemory(t, 6, bayati());
    MidiBindings& bindings = t.stage().bindings();
    bindings.learn(static_cast<int>(BoundAction::NextMemory));
    t.midi().play({0xC0, 4, 0});
    bindings.learn(static_cast<int>(BoundAction::PreviousMemory));
    t.midi().play({0xC0, 5, 0});
    QCoreApplication::processEvents();
    EXPECT_EQ(bindings.binding(static_cast<int>(BoundAction::NextMemory))->text(), "Program 5 \u00B7 Ch 1");
    std::vector<int> visited;
    for (const std::uint8_t program : {4, 4, 4, 5}) {
        t.midi().play({0xC0, program, 0});
        QCoreApplication::processEvents();
        visited.push_back(t->selectedMemory());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 6, 1, 6}));
}

TEST(MidiBindings, KeepTheirControlsThroughJsonAndLeaveOutWhatIsMalformed) {
    MidiBindings bindings;
    bindings.fromJson(nlohmann::json{{"memory3", "cc:16:1"},
                                     {"compare", "note:1:127"},
                                     {"nextMemory", "program:1:0"},
                                     {"memory1", "cc:17:1"},
                                     {"memory2", "pitch:1:1"},
                                     {"memory4", 5},
                                     {"previousMemory", "note:1:128"}});
    EXPECT_EQ(bindings.binding(memoryAction(2)), (MidiControl{MidiControl::Kind::ControlChange, 16, 1}));
    EXPECT_EQ(bindings.binding(static_cast<int>(BoundAction::Compare)),
              (MidiControl{MidiControl::Kind::Note, 1, 127}));
    EXPECT_EQ(bindings.binding(static_cast<int>(BoundAction::NextMemory)),
              (MidiControl{MidiControl::Kind::ProgramChange, 1, 0}));
    for (const int unbound :
         {memoryAction(0), memoryAction(1), memoryAction(3), static_cast<int>(BoundAction::PreviousMemory)}) {
        EXPECT_FALSE(bindings.binding(unbound).has_value()) << unbound;
    }
    MidiBindings again;
    again.fromJson(bindings.toJson());
    EXPECT_EQ(again.toJson(), bindings.toJson());
}

TEST(LiveDifference, CountsUnknownNotesAsDifferent) {
    UserScale known = UserScale::whole("Rast", 0, rast());
    known.cents[9].reset();
    EXPECT_EQ(differingNotes(known, bayati()), (std::vector<int>{2, 4, 9}));
    EXPECT_EQ(differingNotes(std::nullopt, rast()).size(), 12u);
    // Values beyond the instrument's range compare as what is sent.
    EXPECT_TRUE(differingNotes(std::vector<int>(12, 99), std::vector<int>(12, 150)).empty());
}

TEST(MidiBindings, AreThereAgainAfterARestartAndNothingIsBoundInAFreshSession) {
    QTemporaryDir temp;
    const std::filesystem::path session = std::filesystem::path(temp.path().toStdString()) / "session.json";
    {
        StageHarness t;
        SessionKeeper keeper(t.editor(), session);
        keepBindingsInSession(t.editor(), keeper);
        EXPECT_FALSE(t.stage().bindings().anyBound());
        t.stage().bindings().learn(memoryAction(4));
        t.midi().play({0xBF, 80, 127});
        QCoreApplication::processEvents();
        keeper.flush();
    }
    StageHarness again;
    EXPECT_FALSE(again.midi().listening);
    SessionKeeper keeper(again.editor(), session);
    keepBindingsInSession(again.editor(), keeper);
    EXPECT_EQ(again.stage().bindings().binding(memoryAction(4)),
              (MidiControl{MidiControl::Kind::ControlChange, 16, 80}));
    // Bound again, MIDI IN is listened to again.
    EXPECT_TRUE(again.midi().listening);
}

TEST(MidiBindings, TellTheSoundWhichControlsAreTheirsSoThatABoundPadDoesNotPlay) {
    StageHarness t;
    MidiBindings& bindings = t.stage().bindings();
    const auto bound = bindings.boundControls();
    using Bytes = std::vector<std::uint8_t>;
    const auto isBound = [&bound](Bytes message) { return bound->isBound(message); };
    bindings.learn(memoryAction(2));
    t.midi().play({0x99, 36, 100});
    bindings.learn(static_cast<int>(BoundAction::Compare));
    t.midi().play({0xC3, 9, 0});
    QCoreApplication::processEvents();
    EXPECT_TRUE(isBound({0x99, 36, 100}));
    EXPECT_TRUE(isBound({0x89, 36, 0}));  // its release too
    EXPECT_TRUE(isBound({0xC3, 9}));
    EXPECT_FALSE(isBound({0x99, 37, 100}));
    EXPECT_FALSE(isBound({0x98, 36, 100}));  // another channel
    EXPECT_FALSE(isBound({0xB9, 36, 100}));  // a controller of the same number
    EXPECT_FALSE(isBound({0xE9, 36, 0}));
    bindings.forget(memoryAction(2));
    EXPECT_FALSE(isBound({0x99, 36, 100}));
    EXPECT_TRUE(isBound({0xC3, 9}));
}

}  // namespace
}  // namespace velqora::test
