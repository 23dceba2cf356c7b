// On stage over the ALSA sequencer: a pedal bound with Learn MIDI recalls a memory, and the
// first changed note reaches the instrument. Needs /dev/snd/seq: run it in the test machine,
//
//   VELQORA_VM_TIMEOUT=280 tests/vm/run-in-vm.sh /tmp/vm-bench build build/bench/velqora_bench_stage_alsa
//
// The editor runs with its stage controls on its own event loop (waiting for events, as the
// window's does), its MIDI OUT on a receiver client of this program and its "VELQORA:MIDI IN"
// subscribed by a controller client. Each press is timed on CLOCK_MONOTONIC (steady_clock):
// from just before the controller writes its control change to the moment a thread waiting on
// the receiver reads the first changed note; median and slowest in milliseconds.
#include <alsa/asoundlib.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "RunBenchmarks.h"
#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "vm/AlsaController.h"
#include "vm/AlsaReceiver.h"

using namespace velqora;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop, sleeping while nothing comes, until `done()` or `within` passes.
template <typename Condition>
bool waitOnEvents(Condition done, std::chrono::milliseconds within = 10s) {
    const auto deadline = Clock::now() + within;
    QTimer tick;
    tick.start(1);  // looks at `done()` at least every millisecond
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Where "VELQORA:MIDI IN" is on the sequencer, if it is there.
std::optional<snd_seq_addr_t> ourInput() {
    for (const test::SequencerPort& port : test::sequencerPorts()) {
        if (port.clientName == "VELQORA" && port.portName == "MIDI IN") {
            return snd_seq_addr_t{static_cast<unsigned char>(port.client),
                                  static_cast<unsigned char>(port.port)};
        }
    }
    return std::nullopt;
}

struct Stage {
    QTemporaryDir data;
    test::AlsaReceiver receiver{"velqora-bench-instrument", "in"};
    test::Controller controller{"velqora-bench-pedals"};
    std::unique_ptr<ContentView> editor;
    bool subscribed = false;

    bool open() {
        if (!receiver.isOpen() || !controller.isOpen()) {
            return false;
        }
        EditorEnvironment environment;
        environment.dataFolder = std::filesystem::path(data.path().toStdString()) / "data";
        environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::AlsaSequencer); };
        editor = std::make_unique<ContentView>(std::move(environment));
        stageControls(*editor);
        const std::string name = receiver.clientName() + ":" + receiver.portName();
        int index = -1;
        waitOnEvents([&] {
            editor->midi().refresh();
            const auto& names = editor->midi().names();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == name || (names[i].starts_with(name) && names[i][name.size()] == ' ')) {
                    index = static_cast<int>(i);
                }
            }
            return index >= 0;
        });
        if (index < 0) {
            return false;
        }
        editor->midi().setSelected(index);
        editor->setSelectedInstrument("Kronos 3");
        return true;
    }
    // The controller's subscription to "VELQORA:MIDI IN", once the editor listens there.
    bool subscribe() {
        if (subscribed) {
            return true;
        }
        std::optional<snd_seq_addr_t> input;
        waitOnEvents([&] { return (input = ourInput()).has_value(); });
        subscribed = input && controller.subscribeTo(*input);
        return subscribed;
    }
    void putMemory(int index, const std::vector<int>& cents) {
        editor->setLiveEnabled(false);
        editor->loadMemory(index);
        editor->setTuning(TuningState{.values = cents, .root = 0, .customName = {}, .selectedPreset = 0});
        editor->saveMemory();
        editor->setLiveEnabled(true);
    }
    // Binds controller `number` on channel 1 to memory `index`, and lets the pedal up.
    bool bind(int number, int index) {
        MidiBindings& bindings = stageControls(*editor).bindings();
        bindings.learn(memoryAction(index));
        if (!subscribe()) {
            return false;
        }
        Clock::time_point played{};
        const bool bound = waitOnEvents([&] {
            if (Clock::now() - played > 50ms) {  // again and again, until the editor listens
                controller.controlChange(0, number, 127);
                played = Clock::now();
            }
            return bindings.binding(memoryAction(index)).has_value();
        });
        controller.controlChange(0, number, 0);
        // What is still on its way is read before anything else is learned.
        waitOnEvents([] { return false; }, 500ms);
        const auto control = bindings.binding(memoryAction(index));
        return bound && control && control->number == number;
    }
    // Everything that is still on its way, read and kept with the rest.
    void settle() {
        auto quiet = std::async(std::launch::async, [this] { receiver.settle(); });
        waitOnEvents([&] { return quiet.wait_for(0s) == std::future_status::ready; }, 30s);
    }
};

const std::vector<int> rast = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
const std::vector<int> bayati = {0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, -50};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration presses one of two pedals (Rast, Bayati in turn): two notes change each time.
void BM_AlsaRecallFromAPedalToTheFirstChangedNote(benchmark::State& state) {
    if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
        state.SkipWithError("no ALSA sequencer here (/dev/snd/seq); run it with tests/vm/run-in-vm.sh");
        return;
    }
    Stage stage;
    if (!stage.open()) {
        state.SkipWithError("the editor, receiver or controller is missing on the sequencer");
        return;
    }
    stage.putMemory(0, rast);
    stage.putMemory(1, bayati);
    stage.editor->setSlot(2);
    if (!stage.bind(20, 0) || !stage.bind(21, 1)) {
        state.SkipWithError("the pedals could not be bound");
        return;
    }
    // Both pedals up; the slot holds Rast, whole.
    stage.controller.controlChange(0, 20, 0);
    stage.controller.controlChange(0, 21, 0);
    waitOnEvents([] { return false; }, 500ms);
    stageControls(*stage.editor).recallMemory(0);
    stage.settle();
    const std::size_t recalled = stage.receiver.arrivals().size();
    std::vector<double> milliseconds;
    int iteration = 0;
    for (auto _ : state) {
        const std::uint8_t pedal = iteration++ % 2 == 0 ? 21 : 20;
        const std::size_t before = stage.receiver.arrivals().size();
        std::atomic<bool> listening = false;
        auto changed = std::async(std::launch::async, [&] {
            listening = true;
            stage.receiver.waitForMessages(before + 2);
        });
        while (!listening) {
            std::this_thread::yield();
        }
        // Let up, then pressed: the press crosses 64 upward.
        stage.controller.controlChange(0, pedal, 0);
        const Clock::time_point pressed = Clock::now();
        stage.controller.controlChange(0, pedal, 127);
        waitOnEvents([&] { return changed.wait_for(0s) == std::future_status::ready; }, 30s);
        if (stage.receiver.arrivals().size() < before + 2) {
            state.SkipWithError("the changed notes did not arrive");
            break;
        }
        state.PauseTiming();
        const Clock::time_point first = stage.receiver.arrivals()[before].at;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(first - pressed).count());
        stage.settle();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["slowest_ms"] =
        milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
    state.counters["notes_per_press"] =
        milliseconds.empty() ? 0
                             : static_cast<double>(stage.receiver.arrivals().size() - recalled) /
                                   static_cast<double>(milliseconds.size());
}
BENCHMARK(BM_AlsaRecallFromAPedalToTheFirstChangedNote)
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
