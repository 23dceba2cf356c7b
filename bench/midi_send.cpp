// The cost of writing a tuning into an instrument: building one message, and a whole-scale
// send through a real JACK server up to the moment the twelve messages are handed over.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchJackServer.h"
#include "RunBenchmarks.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"
#include "support/JackReceiver.h"
#include "support/SelectDestination.h"

namespace velqora {
namespace {

void BM_BuildTuningMessage(benchmark::State& state) {
    const char* instruments[] = {"Kronos 3", "Nautilus"};
    int i = 0;
    for (auto _ : state) {
        const TuningMessage message = buildTuningMessage(instruments[i & 1], i & 15, i % 12, (i % 199) - 99);
        benchmark::DoNotOptimize(message);
        ++i;
    }
}
BENCHMARK(BM_BuildTuningMessage);

struct Setup {
    test::JackReceiver receiver{"velqora-bench-receiver"};
    MIDIManager midi{makeSystemMidiService(MidiBackend::Jack)};

    bool selectReceiver() {
        midi.refresh();
        return receiver.isOpen() && test::selectDestination(midi, receiver.portName());
    }
};

// Timed: the twelve sendNote calls of one `send`. Not timed: waiting for the JACK cycle that
// delivers them, so every iteration starts with an empty queue and is checked to arrive.
// A JACK server in asynchronous mode drops the MIDI of a client that misses a cycle on a
// loaded machine; such scales are counted as lost (the private server runs synchronously).
void BM_SendWholeScaleThroughJack(benchmark::State& state) {
    Setup setup;
    if (!setup.selectReceiver()) {
        state.SkipWithError("no JACK receiver among the destinations");
        return;
    }
    const std::vector<int> scale = {0, 12, -14, 50, -50, 99, -99, 7, -7, 33, -33, 1};
    setup.midi.send(scale, 0, "Kronos 3");  // connects the port once, as the first real send does
    setup.receiver.waitForMessages(12);
    setup.receiver.clear();
    int lost = 0;
    for (auto _ : state) {
        setup.midi.send(scale, 3, "Kronos 3");
        state.PauseTiming();
        if (setup.midi.status().starts_with("MIDI send")) {
            state.SkipWithError(setup.midi.status().c_str());
            break;
        }
        if (setup.receiver.waitForMessages(12, std::chrono::milliseconds(500)).size() != 12) {
            setup.receiver.settle();
            if (++lost > 10) {
                state.SkipWithError("scales keep getting lost on the way");
                break;
            }
        }
        setup.receiver.clear();
        state.ResumeTiming();
    }
    state.counters["per_message"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 12,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lost_scales"] = lost;
}
BENCHMARK(BM_SendWholeScaleThroughJack)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One-off costs on the UI thread: creating the manager (our JACK clients and the first
// refresh), the first send to a destination (registering and connecting the output port),
// and closing it all again. Wall time, since most of it is waiting for the JACK server.
void BM_CreateConnectAndClose(benchmark::State& state) {
    test::JackReceiver receiver("velqora-bench-receiver");
    for (auto _ : state) {
        MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
        if (!test::selectDestination(midi, receiver.portName())) {
            state.SkipWithError("the receiver is not among the destinations");
            break;
        }
        midi.sendNote(0, 0, 0, "Kronos 3");
        if (midi.status().starts_with("MIDI send")) {
            state.SkipWithError("the first send failed");
            break;
        }
    }
}
BENCHMARK(BM_CreateConnectAndClose)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// Pressing "Refresh" with four JACK MIDI inputs on the server.
void BM_RefreshFourDestinations(benchmark::State& state) {
    Setup setup;
    test::JackReceiver more[] = {test::JackReceiver("velqora-bench-b"), test::JackReceiver("velqora-bench-c"),
                                 test::JackReceiver("velqora-bench-d")};
    for (auto _ : state) {
        setup.midi.refresh();
    }
    if (setup.midi.names().size() < 4) {
        state.SkipWithError("expected four destinations");
    }
}
BENCHMARK(BM_RefreshFourDestinations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velqora

int main(int argc, char** argv) {
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    std::optional<velqora::test::PrivateJackServer> server;
    if (!velqora::bench::useBenchJackServer(server)) {
        return 1;
    }
    return velqora::bench::runBenchmarks(argc, argv);
}
