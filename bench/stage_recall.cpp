// On stage: a pedal bound with Learn MIDI recalls a memory, and the notes that changed go out.
// Measured in the server's own frames: from the cycle in which the controller's control change
// reached "VELQORA:MIDI IN" to the frame at which the first changed note reached the receiver,
// in periods. And Write All 16: the frames between the messages of a bank write as they arrive.
// The editor runs on its own event loop, waiting for events as the window's does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "BenchJackServer.h"
#include "RunBenchmarks.h"
#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "midi/JackPatchbay.h"
#include "support/JackController.h"
#include "support/JackReceiver.h"
#include "support/TestMidiService.h"

using namespace velqora;
using namespace std::chrono_literals;

namespace {

// Runs the event loop, sleeping while nothing comes, until `done()` or `within` passes.
template <typename Condition>
bool waitOnEvents(Condition done, std::chrono::milliseconds within = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    QTimer tick;
    tick.start(1);  // looks at `done()` at least every millisecond
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Stage {
    QTemporaryDir data;
    test::JackReceiver receiver{"velqora-bench-instrument"};
    test::JackController controller;
    test::Patchbay patchbay;
    std::unique_ptr<ContentView> editor;

    bool open() {
        if (!receiver.isOpen() || !controller.isOpen() || !patchbay.isOpen()) {
            return false;
        }
        EditorEnvironment environment;
        environment.dataFolder = std::filesystem::path(data.path().toStdString()) / "data";
        environment.makeMidiService = [] { return test::makeTestMidiService(); };
        editor = std::make_unique<ContentView>(std::move(environment));
        stageControls(*editor);
        editor->midi().refresh();
        const auto& names = editor->midi().names();
        const auto found = std::find(names.begin(), names.end(), receiver.portName());
        if (found == names.end()) {
            return false;
        }
        editor->midi().setSelected(static_cast<int>(found - names.begin()));
        editor->setSelectedInstrument("Kronos 3");
        return true;
    }
    void putMemory(int index, const std::vector<int>& cents) {
        editor->setLiveEnabled(false);
        editor->loadMemory(index);
        editor->setTuning(TuningState{.values = cents, .root = 0, .customName = {}, .selectedPreset = 0});
        editor->saveMemory();
        editor->setLiveEnabled(true);
    }
    // Binds controller `number` on channel 1 to memory `index`.
    bool bind(int number, int index) {
        MidiBindings& bindings = stageControls(*editor).bindings();
        bindings.learn(memoryAction(index));
        return waitOnEvents([&] {
                   if (controller.sent()) {
                       controller.play({{0xB0, static_cast<std::uint8_t>(number), 127}});
                   }
                   return bindings.binding(memoryAction(index)).has_value();
               }) &&
               waitOnEvents([&] { return controller.sent(); });
    }
};

const std::vector<int> rast = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
const std::vector<int> bayati = {0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, -50};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration presses one of two pedals (Rast, Bayati in turn): two notes change each time.
void BM_RecallFromAPedalToTheFirstChangedNote(benchmark::State& state) {
    Stage stage;
    if (!stage.open()) {
        state.SkipWithError("no JACK server, receiver or controller");
        return;
    }
    stage.putMemory(0, rast);
    stage.putMemory(1, bayati);
    stage.editor->setSlot(2);
    if (!stage.patchbay.connect(stage.controller.portName(), "VELQORA:MIDI IN") || !stage.bind(20, 0) ||
        !stage.bind(21, 1)) {
        state.SkipWithError("the pedals could not be bound");
        return;
    }
    // Both pedals up; the slot holds Rast, whole.
    stage.controller.play({{0xB0, 20, 0}, {0xB0, 21, 0}});
    waitOnEvents([&] { return stage.controller.sent(); });
    stageControls(*stage.editor).recallMemory(0);
    stage.receiver.waitForMessages(12);
    stage.receiver.settle();
    stage.receiver.clear();
    const double period = static_cast<double>(stage.editor->midi().period().count()) * 1e-6 *
                          static_cast<double>(stage.receiver.sampleRate());
    std::vector<double> periods;
    int iteration = 0;
    for (auto _ : state) {
        const std::uint8_t pedal = iteration++ % 2 == 0 ? 21 : 20;
        stage.controller.play({{0xB0, pedal, 127}, {0xB0, pedal, 0}});
        if (!waitOnEvents([&] { return stage.receiver.waitForMessages(2, 0ms).size() >= 2; })) {
            state.SkipWithError("the changed notes did not arrive");
            break;
        }
        state.PauseTiming();
        const auto frames = stage.receiver.frameTimes();
        const std::uint32_t pressed = stage.controller.lastWriteFrame();
        periods.push_back(static_cast<double>(frames.front() - pressed) / period);
        stage.receiver.settle(20ms);
        stage.receiver.clear();
        state.ResumeTiming();
    }
    state.counters["median_periods"] = median(periods);
    state.counters["slowest_periods"] =
        periods.empty() ? 0 : *std::max_element(periods.begin(), periods.end());
    state.counters["period_frames"] = period;
}
BENCHMARK(BM_RecallFromAPedalToTheFirstChangedNote)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One Write All 16 of sixteen filled slots: 192 messages, their gaps read from the frame times.
void BM_WriteAllSixteen(benchmark::State& state) {
    Stage stage;
    if (!stage.open()) {
        state.SkipWithError("no JACK server or receiver");
        return;
    }
    UserScaleBank bank;
    for (auto& slot : bank) {
        slot = UserScale::whole("Rast", 0, rast);
    }
    BankWriter& writer = stageControls(*stage.editor).bankWriter();
    std::vector<double> gaps;
    double total = 0;
    for (auto _ : state) {
        stage.receiver.clear();
        writer.start(bank, "Kronos 3", 1);
        if (!waitOnEvents([&] { return !writer.isWriting(); }, 30s) ||
            !waitOnEvents([&] { return stage.receiver.waitForMessages(192, 0ms).size() >= 192; })) {
            state.SkipWithError("the bank did not arrive whole");
            break;
        }
        const auto frames = stage.receiver.frameTimes();
        const double rate = stage.receiver.sampleRate();
        for (std::size_t i = 1; i < frames.size(); ++i) {
            gaps.push_back(static_cast<double>(frames[i] - frames[i - 1]) / rate * 1000.0);
        }
        total = static_cast<double>(frames.back() - frames.front()) / rate * 1000.0;
    }
    state.counters["shortest_gap_ms"] = gaps.empty() ? 0 : *std::min_element(gaps.begin(), gaps.end());
    state.counters["median_gap_ms"] = median(gaps);
    state.counters["first_to_last_ms"] = total;
}
BENCHMARK(BM_WriteAllSixteen)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::optional<test::PrivateJackServer> server;
    if (!bench::useBenchJackServer(server)) {
        return 1;
    }
    return bench::runBenchmarks(argc, argv);
}
