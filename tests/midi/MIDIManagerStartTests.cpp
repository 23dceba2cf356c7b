// A window's MIDIManager starts without waiting: the client, its ports and the first list are
// made on the service's thread (BoundedMidiService) while the caller goes on, and the list
// arrives on the caller's thread through its event loop. The service here holds its client's
// creation until the test lets it go, as a slow server would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <condition_variable>
#include <mutex>

#include "ScriptedMidiService.h"
#include "midi/BoundedMidiService.h"
#include "midi/MIDIManager.h"
#include "support/Eventually.h"

namespace velqora {
namespace {

using test::MidiScript;
using namespace std::chrono_literals;

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void letGo() {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// Makes its client only once the gate is open.
class SlowService : public test::ScriptedMidiService {
  public:
    SlowService(std::shared_ptr<MidiScript> script, std::shared_ptr<Gate> gate)
        : ScriptedMidiService(std::move(script)), gate_(std::move(gate)) {}
    void createClient(const std::string& name) override {
        std::unique_lock lock(gate_->mutex);
        gate_->opened.wait(lock, [this] { return gate_->open; });
        lock.unlock();
        ScriptedMidiService::createClient(name);
    }

  private:
    std::shared_ptr<Gate> gate_;
};

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "midi-start";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` holds, at most 5 s.
template <typename Condition>
bool processedUntil(Condition done) {
    return test::eventually([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

struct Start {
    std::shared_ptr<MidiScript> script = std::make_shared<MidiScript>();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::unique_ptr<MIDIManager> midi;

    explicit Start(std::chrono::milliseconds bound = 5s) {
        application();
        script->destinations = {{7, "Synth"}, {9, "Pads"}};
        midi = std::make_unique<MIDIManager>(
            std::make_unique<BoundedMidiService>(std::make_unique<SlowService>(script, gate), bound),
            MIDIManager::Role::Editing, MIDIManager::Start::InBackground);
    }
    ~Start() { gate->letGo(); }
};

TEST(MIDIManagerStart, TheListArrivesAfterTheClientWithoutTheCallerWaiting) {
    Start start;
    // The constructor came back with the client still held: nothing listed, nothing chosen.
    EXPECT_TRUE(start.midi->names().empty());
    EXPECT_FALSE(start.midi->hasValidSelection());
    EXPECT_EQ(start.midi->client(), 0u);
    // A send before the list is there is refused as one to no destination.
    const std::uint64_t failedBefore = start.midi->failedSends();
    start.midi->sendNote(4, -50, 0, "Kronos 2");
    EXPECT_EQ(start.midi->failedSends(), failedBefore + 1);
    EXPECT_EQ(start.midi->status(), "Select a MIDI destination first.");

    std::vector<MIDIManager::Field> notified;
    QObject::connect(start.midi.get(), &MIDIManager::changed,
                     [&notified](MIDIManager::Field field) { notified.push_back(field); });
    start.gate->letGo();
    ASSERT_TRUE(processedUntil([&] { return !start.midi->names().empty(); }));
    EXPECT_EQ(start.midi->names(), (std::vector<std::string>{"Synth", "Pads"}));
    EXPECT_EQ(start.midi->endpoints(), (std::vector<std::uint32_t>{7, 9}));
    EXPECT_EQ(start.midi->client(), 11u);
    EXPECT_EQ(start.midi->port(), 12u);
    EXPECT_TRUE(start.midi->hasValidSelection());
    // The refusal's text gives way once there is a destination, as after a refresh.
    EXPECT_EQ(start.midi->status(), "Ready");
    ASSERT_GE(notified.size(), 2u);
    EXPECT_EQ(notified[0], MIDIManager::Field::Endpoints);
    EXPECT_EQ(notified[1], MIDIManager::Field::Names);
    EXPECT_EQ(start.script->calls, (std::vector<std::string>{"client VELQORA", "port MIDI OUT", "count"}));

    // Sent now, the note reaches the chosen destination.
    start.midi->sendNote(4, -50, 0, "Kronos 2");
    ASSERT_EQ(start.script->sent.size(), 1u);
    EXPECT_EQ(start.script->sent[0].ref, 7u);
    ASSERT_FALSE(start.script->connected.empty());
    EXPECT_EQ(start.script->connected.front(), 7u);
}

TEST(MIDIManagerStart, AListLaterThanTheBoundIsToldAsAFailedRefreshAndStillTaken) {
    Start start(50ms);
    ASSERT_TRUE(processedUntil([&] { return start.midi->refreshFailure() != 0; }));
    EXPECT_EQ(start.midi->status(), "MIDI refresh failed (-7)");
    EXPECT_TRUE(start.midi->names().empty());

    start.gate->letGo();
    ASSERT_TRUE(processedUntil([&] { return !start.midi->names().empty(); }));
    EXPECT_EQ(start.midi->refreshFailure(), 0);
    EXPECT_EQ(start.midi->status(), "Ready");
    EXPECT_EQ(start.midi->names(), (std::vector<std::string>{"Synth", "Pads"}));
}

TEST(MIDIManagerStart, ARefreshAskedForMeanwhileStandsOverTheListFromTheStart) {
    Start start;
    start.gate->letGo();
    // Waits behind the client's creation, then lists what is there now.
    start.script->destinations = {{5, "Later"}};
    start.midi->refresh();
    EXPECT_EQ(start.midi->names(), std::vector<std::string>{"Later"});
    // The start's list, made before, arrives after and is passed over.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(start.midi->names(), std::vector<std::string>{"Later"});
}

}  // namespace
}  // namespace velqora
