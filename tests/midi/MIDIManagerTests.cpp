// MIDIManager's own rules, against a scripted service: creation, the refresh rules, the order
// of the checks in sendNote and what each refusal leaves behind. The bytes that reach an
// instrument are checked through a real JACK server in MidiJackTests.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedMidiService.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"

namespace velqora {
namespace {

using test::MidiScript;
using Field = MIDIManager::Field;

struct Manager {
    std::shared_ptr<MidiScript> script = std::make_shared<MidiScript>();
    std::unique_ptr<MIDIManager> midi;
    std::vector<Field> notified;

    explicit Manager(std::vector<MidiScript::Destination> destinations = {{7, "Synth"}}) {
        script->destinations = std::move(destinations);
        midi = std::make_unique<MIDIManager>(std::make_unique<test::ScriptedMidiService>(script));
        QObject::connect(midi.get(), &MIDIManager::changed,
                         [this](Field field) { notified.push_back(field); });
    }
};

TEST(MIDIManager, CreatesClientThenPortThenReadsDestinations) {
    Manager m;
    EXPECT_EQ(m.script->calls, (std::vector<std::string>{"client VELQORA", "port MIDI OUT", "count"}));
    EXPECT_EQ(m.midi->client(), 11u);
    EXPECT_EQ(m.midi->port(), 12u);
    EXPECT_EQ(m.midi->status(), "Ready");
    EXPECT_EQ(m.midi->selected(), 0);
    EXPECT_EQ(m.midi->names(), std::vector<std::string>{"Synth"});
    EXPECT_TRUE(m.script->sent.empty());
}

TEST(MIDIManager, RefreshRules) {
    struct Case {
        const char* what;
        std::vector<MidiScript::Destination> destinations;
        int selectedBefore;
        std::vector<std::uint32_t> endpoints;
        std::vector<std::string> names;
        int selectedAfter;
    };
    const Case cases[] = {
        {"no destinations", {}, 0, {}, {}, 0},
        {"selection past an empty list", {}, 3, {}, {}, 0},
        {"nameless second of three",
         {{1, "A"}, {2, std::nullopt}, {3, "C"}},
         0,
         {1, 2, 3},
         {"A", "MIDI 2", "C"},
         0},
        {"null reference skipped, position still counted",
         {{0, "Ghost"}, {5, std::nullopt}},
         0,
         {5},
         {"MIDI 2"},
         0},
        {"selection past the end pulled back", {{1, "A"}, {2, "B"}}, 4, {1, 2}, {"A", "B"}, 1},
        {"selection in range kept", {{1, "A"}, {2, "B"}, {3, "C"}}, 1, {1, 2, 3}, {"A", "B", "C"}, 1},
        {"negative selection kept", {{1, "A"}, {2, "B"}}, -1, {1, 2}, {"A", "B"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager m;
        m.midi->setStatus("Earlier outcome");
        m.midi->setSelected(c.selectedBefore);
        m.script->destinations = c.destinations;
        m.notified.clear();
        m.midi->refresh();
        EXPECT_EQ(m.midi->endpoints(), c.endpoints);
        EXPECT_EQ(m.midi->names(), c.names);
        EXPECT_EQ(m.midi->selected(), c.selectedAfter);
        EXPECT_EQ(m.midi->status(), "Earlier outcome");
        ASSERT_GE(m.notified.size(), 2u);
        EXPECT_EQ(m.notified[0], Field::Endpoints);
        EXPECT_EQ(m.notified[1], Field::Names);
    }
}

TEST(MIDIManager, SettingSelectionOnlyStoresAndNotifies) {
    Manager m;
    m.script->calls.clear();
    m.midi->setSelected(5);
    EXPECT_EQ(m.midi->selected(), 5);
    EXPECT_FALSE(m.midi->hasValidSelection());
    EXPECT_EQ(m.notified, std::vector<Field>{Field::Selected});
    EXPECT_TRUE(m.script->calls.empty());
    EXPECT_EQ(m.midi->status(), "Ready");
}

// The port is made ready for a destination as soon as it is chosen, so the first note sent to
// it is as quick as the rest: by the picker, and by a refresh that leaves a valid choice.
TEST(MIDIManager, ChoosingADestinationConnectsToIt) {
    struct Case {
        const char* what;
        std::function<void(MIDIManager&, MidiScript&)> act;
        std::vector<std::uint32_t> connected;
    };
    const Case cases[] = {
        {"picking the second", [](MIDIManager& midi, MidiScript&) { midi.setSelected(1); }, {9}},
        {"picking past the end", [](MIDIManager& midi, MidiScript&) { midi.setSelected(2); }, {}},
        {"picking a negative index", [](MIDIManager& midi, MidiScript&) { midi.setSelected(-1); }, {}},
        {"refresh keeps the choice", [](MIDIManager& midi, MidiScript&) { midi.refresh(); }, {4}},
        {"refresh pulls the choice back",
         [](MIDIManager& midi, MidiScript& script) {
             midi.setSelected(5);
             script.destinations = {{4, "A"}};
             midi.refresh();
         },
         {4}},
        {"refresh finds nothing",
         [](MIDIManager& midi, MidiScript& script) {
             script.destinations = {};
             midi.refresh();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager m({{4, "A"}, {9, "B"}});
        EXPECT_EQ(m.script->connected, std::vector<std::uint32_t>{4}) << "the first refresh connects";
        m.script->connected.clear();
        c.act(*m.midi, *m.script);
        EXPECT_EQ(m.script->connected, c.connected);
        EXPECT_TRUE(m.script->sent.empty());
        EXPECT_EQ(m.midi->status(), "Ready");
    }
}

// A service that did not answer in time: the list and the choice stay, the status says so,
// and the next refresh that is answered reads the list again without touching the status.
TEST(MIDIManager, RefreshTheServiceDidNotAnswerKeepsTheList) {
    Manager m({{4, "A"}, {9, "B"}});
    m.midi->setSelected(1);
    m.script->countFailure = midi_error::timedOut;
    m.script->destinations = {};
    m.notified.clear();
    m.midi->refresh();
    EXPECT_EQ(m.midi->status(), "MIDI refresh failed (-7)");
    EXPECT_EQ(m.midi->names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m.midi->endpoints(), (std::vector<std::uint32_t>{4, 9}));
    EXPECT_EQ(m.midi->selected(), 1);
    EXPECT_EQ(m.notified, std::vector<Field>{Field::Status});

    m.script->countFailure = 0;
    m.script->destinations = {{5, "C"}};
    m.midi->refresh();
    EXPECT_EQ(m.midi->names(), std::vector<std::string>{"C"});
    EXPECT_EQ(m.midi->selected(), 0);
    EXPECT_EQ(m.midi->status(), "MIDI refresh failed (-7)");
}

// A manager for one send lists nothing and opens no input; it finds its one destination by
// name, and a name that is not there, or a service that does not answer, chooses none.
TEST(MIDIManager, ForOneSendTheDestinationIsFoundByItsName) {
    struct Case {
        const char* name;
        std::int32_t countFailure;
        std::vector<std::uint32_t> endpoints;  // what is chosen: the one found, or nothing
        std::string status;
    };
    const Case cases[] = {
        {"B", 0, {9}, "Ready"},
        {"A", 0, {4}, "Ready"},
        {"b", 0, {}, "Ready"},
        {"", 0, {}, "Ready"},
        {"B", midi_error::timedOut, {}, "MIDI refresh failed (-7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " failure " + std::to_string(c.countFailure));
        auto script = std::make_shared<MidiScript>();
        script->destinations = {{4, "A"}, {9, "B"}, {6, std::nullopt}};
        MIDIManager midi(std::make_unique<test::ScriptedMidiService>(script), MIDIManager::Role::SendOnly);
        EXPECT_EQ(script->calls, (std::vector<std::string>{"client VELQORA", "port MIDI OUT"}));
        EXPECT_TRUE(midi.names().empty());

        script->countFailure = c.countFailure;
        EXPECT_EQ(midi.chooseNamed(c.name), !c.endpoints.empty());
        EXPECT_EQ(midi.endpoints(), c.endpoints);
        EXPECT_EQ(midi.names(),
                  c.endpoints.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.name});
        EXPECT_EQ(midi.refreshFailure(), c.countFailure);
        EXPECT_EQ(midi.status(), c.status);
        EXPECT_EQ(script->connected, c.endpoints);
        if (!c.endpoints.empty()) {
            midi.sendNote(0, 5, 0, "Kronos 3");
            ASSERT_EQ(script->sent.size(), 1u);
            EXPECT_EQ(script->sent[0].ref, c.endpoints[0]);
        }
    }
}

TEST(MIDIManager, SendNoteChecksInOrder) {
    struct Case {
        const char* what;
        std::string instrument;
        int note;
        int slot;
        int selected;
        std::string status;  // "Earlier" when the status must stay as it was
    };
    const Case cases[] = {
        {"unsupported before range", "Kronos", 12, 16, 0, "Unsupported instrument"},
        {"lower-case name is unsupported", "nautilus", 0, 0, 0, "Unsupported instrument"},
        {"unsupported before destination", "Kronos", 0, 0, -1, "Unsupported instrument"},
        {"note 12 ignored", "Kronos 3", 12, 0, 0, "Earlier"},
        {"note -1 ignored", "Kronos 3", -1, 0, 0, "Earlier"},
        {"slot 16 ignored", "Nautilus", 0, 16, 0, "Earlier"},
        {"slot -1 ignored", "Nautilus", 0, -1, 0, "Earlier"},
        {"range before destination", "Kronos 2", 12, 0, -1, "Earlier"},
        {"negative selection", "Kronos 2", 0, 0, -1, "Select a MIDI destination first."},
        {"selection past the end", "Kronos 2", 0, 0, 1, "Select a MIDI destination first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager m;
        m.midi->setStatus("Earlier");
        m.midi->setSelected(c.selected);
        m.midi->sendNote(c.note, 5, c.slot, c.instrument);
        EXPECT_EQ(m.midi->status(), c.status);
        EXPECT_TRUE(m.script->sent.empty());
        // Silent or not, a message that did not go out is counted as such.
        EXPECT_EQ(m.midi->failedSends(), 1u);
        EXPECT_EQ(m.midi->messagesSent(), 0u);
    }
}

TEST(MIDIManager, NoDestinationsRefusesToSend) {
    Manager m(std::vector<MidiScript::Destination>{});
    m.midi->sendNote(0, 0, 0, "Kronos 3");
    EXPECT_EQ(m.midi->status(), "Select a MIDI destination first.");
    EXPECT_TRUE(m.script->sent.empty());
}

TEST(MIDIManager, SendsToSelectedReferenceAndReportsTheServiceCode) {
    Manager m({{4, "A"}, {9, "B"}});
    m.midi->setSelected(1);
    m.script->sendResult = midi_error::destinationGone;
    m.midi->sendNote(1, 12, 3, "Kronos 3");
    EXPECT_EQ(m.midi->status(), "MIDI send failed: the destination is gone (-3)");
    ASSERT_EQ(m.script->sent.size(), 1u);
    EXPECT_EQ(m.script->sent[0].ref, 9u);

    m.script->sendResult = 0;
    m.midi->sendNote(11, -14, 0, "Nautilus");
    EXPECT_EQ(m.midi->status(), "B -14\u00A2 sent \u2022 Scale 00");
}

TEST(MIDIManager, SendToAGivenReferenceLeavesTheSelectionAlone) {
    Manager m({{4, "A"}, {9, "B"}});
    m.midi->setSelected(1);
    EXPECT_EQ(m.midi->selectedDestination(), 9u);
    m.notified.clear();
    const std::vector<int> scale = {0, 0, -30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    m.midi->sendNoteTo(4, scale, 2, 0, "Kronos 2");
    ASSERT_EQ(m.script->sent.size(), 1u);
    EXPECT_EQ(m.script->sent[0].ref, 4u);
    EXPECT_EQ(m.midi->selected(), 1);
    EXPECT_EQ(m.notified, std::vector<Field>{Field::Status});
    EXPECT_EQ(m.midi->status(), "D -30\u00A2 sent \u2022 Scale 00");

    m.midi->sendNoteTo(0, scale, 2, 0, "Kronos 2");  // 0: no destination was chosen
    EXPECT_EQ(m.midi->status(), "Select a MIDI destination first.");
    EXPECT_EQ(m.script->sent.size(), 1u);

    m.midi->setSelected(2);
    EXPECT_EQ(m.midi->selectedDestination(), 0u);
}

TEST(MIDIManager, TuningStandardRefusals) {
    struct Case {
        const char* what;
        std::function<void(MIDIManager&)> send;
        std::string status;
    };
    const std::string mts(midiTuningStandard);
    const std::vector<int> scale(12, 0);
    const Case cases[] = {
        {"one value alone cannot be sent", [&](MIDIManager& m) { m.sendNote(0, 5, 0, mts); },
         "Unsupported instrument"},
        {"a live note needs the whole scale",
         [&](MIDIManager& m) { m.sendNoteTo(m.selectedDestination(), std::vector<int>(11, 0), 0, 0, mts); },
         "Invalid scale"},
        {"no note 12", [&](MIDIManager& m) { m.sendNoteTo(m.selectedDestination(), scale, 12, 0, mts); },
         "Earlier"},
        {"no destination", [&](MIDIManager& m) { m.sendNoteTo(0, scale, 0, 0, mts); },
         "Select a MIDI destination first."},
        {"no destination, whole scale",
         [&](MIDIManager& m) {
             m.setSelected(-1);
             m.send(scale, 0, mts);
         },
         "Select a MIDI destination first."},
        {"a whole scale of eleven", [&](MIDIManager& m) { m.send(std::vector<int>(11, 0), 0, mts); },
         "Invalid scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager m;
        m.midi->setStatus("Earlier");
        c.send(*m.midi);
        EXPECT_EQ(m.midi->status(), c.status);
        EXPECT_TRUE(m.script->sent.empty());
    }
}

TEST(MIDIManager, TuningStandardIsOneMessageWhateverTheSlotAndReportsTheServiceCode) {
    Manager m;
    const std::string mts(midiTuningStandard);
    const std::vector<int> scale = {0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0};
    m.midi->send(scale, 99, mts);  // the slot does not apply
    EXPECT_EQ(m.midi->status(), "12 notes sent \u2022 MTS");
    m.midi->sendNoteTo(m.midi->selectedDestination(), scale, 6, -4, mts);
    EXPECT_EQ(m.midi->status(), "F\u266F +14\u00A2 sent \u2022 MTS");
    ASSERT_EQ(m.script->sent.size(), 2u);
    EXPECT_EQ(m.script->sent[0].bytes.size(), 33u);
    EXPECT_EQ(m.script->sent[1].bytes, m.script->sent[0].bytes);

    m.script->sendResult = midi_error::serviceStopped;
    m.midi->send(scale, 0, mts);
    EXPECT_EQ(m.midi->status(), "MIDI send failed: the MIDI server stopped (-6)");
    m.midi->sendNoteTo(m.midi->selectedDestination(), scale, 6, 0, mts);
    EXPECT_EQ(m.midi->status(), "MIDI send failed: the MIDI server stopped (-6)");
    EXPECT_EQ(m.script->sent.size(), 4u);
}

TEST(MIDIManager, WholeScale) {
    const std::vector<int> scale = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    {
        SCOPED_TRACE("wrong lengths send nothing");
        for (const std::size_t size : {0u, 11u, 13u}) {
            Manager m;
            m.midi->send(std::vector<int>(size, 0), 0, "Kronos 3");
            EXPECT_EQ(m.midi->status(), "Invalid scale");
            EXPECT_TRUE(m.script->sent.empty());
        }
    }
    {
        SCOPED_TRACE("unsupported instrument: refused twelve times");
        Manager m;
        m.midi->send(scale, 0, "Kronos");
        EXPECT_EQ(m.midi->status(), "Unsupported instrument");
        EXPECT_EQ(m.notified, std::vector<Field>(12, Field::Status));
        EXPECT_TRUE(m.script->sent.empty());
    }
    {
        SCOPED_TRACE("failures do not stop the scale");
        Manager m;
        m.script->sendResult = midi_error::sendFailed;
        m.midi->send(scale, 2, "Kronos 2");
        EXPECT_EQ(m.script->sent.size(), 12u);
        EXPECT_EQ(m.midi->status(), "MIDI send failed: the MIDI service refused the message (-5)");
        EXPECT_EQ(m.midi->failedSends(), 12u);
        EXPECT_EQ(m.midi->messagesSent(), 0u);
        m.script->sendResult = 0;
        m.midi->send(scale, 2, "Kronos 2");
        EXPECT_EQ(m.midi->failedSends(), 12u);
        EXPECT_EQ(m.midi->messagesSent(), 12u);
    }
    {
        SCOPED_TRACE("the status tells the whole scale, not its last note");
        Manager m;
        m.midi->send(scale, 2, "Kronos 2");
        EXPECT_EQ(m.script->sent.size(), 12u);
        EXPECT_EQ(m.midi->status(), "12 notes sent \u2022 Scale 02");
    }
}

}  // namespace
}  // namespace velqora
