// What "MIDI IN" on the ALSA sequencer costs while no controller plays, and how soon a note a
// controller plays reaches the note handler. Needs /dev/snd/seq: run it in the test machine,
//
//   tests/vm/run-in-vm.sh /tmp/vm-bench build build/bench/velqora_bench_midi_alsa_input
//
// Idle (`BM_AlsaMidiInIdle/listening:0..1`): a MIDIManager on the sequencer, a controller
// client of this program subscribed to "VELQORA:MIDI IN", the input listened to or not, and
// nothing played for a wall-clock span (5 s, or VELQORA_IDLE_SECONDS). `cpu_percent` is the
// process CPU time over it (getrusage) as a share of one core; `service_wakeups` counts the
// context switches of every thread but the main one over the span (/proc/self/task): the
// service thread and the one that reads the input.
//
// Note (`BM_AlsaMidiInNote`): 200 note-ons and note-offs, one at a time, from the controller's
// write until a thread waiting on the handler has the note; median and slowest in
// microseconds.
#include <alsa/asoundlib.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchCpu.h"
#include "RunBenchmarks.h"
#include "midi/MIDIManager.h"

namespace velqora {
namespace {

using Clock = std::chrono::steady_clock;

double idleSeconds() { return bench::idleSeconds(5.0); }

// Context switches, voluntary and not, of every thread of this process but the calling one.
long otherThreadsSwitches() {
    const std::string self = std::to_string(::gettid());
    long total = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) {
        return -1;
    }
    while (const dirent* task = ::readdir(tasks)) {
        const std::string id = task->d_name;
        if (id == "." || id == ".." || id == self) {
            continue;
        }
        std::ifstream status("/proc/self/task/" + id + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.find("ctxt_switches:") != std::string::npos) {
                total += std::atol(line.substr(line.find(':') + 1).c_str());
            }
        }
    }
    ::closedir(tasks);
    return total;
}

// A keyboard's output port on the sequencer, subscribed to our input.
class Controller {
  public:
    void open() {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "velqora-bench-controller");
        port_ = snd_seq_create_simple_port(seq_, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    }
    Controller() = default;
    ~Controller() {
        if (seq_ != nullptr) {
            snd_seq_close(seq_);
        }
    }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    bool subscribeToOurInput() {
        if (seq_ == nullptr || port_ < 0) {
            return false;
        }
        snd_seq_addr_t client{};
        if (snd_seq_parse_address(seq_, &client, "VELQORA") != 0) {
            return false;
        }
        snd_seq_port_info_t* port = nullptr;
        snd_seq_port_info_alloca(&port);
        snd_seq_port_info_set_client(port, client.client);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq_, port) >= 0) {
            if (std::string(snd_seq_port_info_get_name(port)) == "MIDI IN") {
                return snd_seq_connect_to(seq_, port_, client.client, snd_seq_port_info_get_port(port)) == 0;
            }
        }
        return false;
    }
    void play(bool on, int key) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        if (on) {
            snd_seq_ev_set_noteon(&event, 0, key, 100);
        } else {
            snd_seq_ev_set_noteoff(&event, 0, key, 0);
        }
        snd_seq_ev_set_source(&event, port_);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(seq_, &event);
    }

  private:
    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
};

// The notes the handler got, counted.
struct Arrivals {
    std::mutex mutex;
    std::condition_variable arrived;
    std::size_t count = 0;

    MidiNoteHandler handler() {
        return [this](MidiNoteEvent) {
            const std::lock_guard lock(mutex);
            ++count;
            arrived.notify_all();
        };
    }
    bool waitFor(std::size_t wanted) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10), [&] { return count >= wanted; });
    }
};

struct Setup {
    Arrivals arrivals;
    std::unique_ptr<MIDIManager> midi;
    Controller controller;

    bool start(benchmark::State& state, bool listening) {
        if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
            state.SkipWithError(
                "skipped: no ALSA sequencer here (/dev/snd/seq); run it in tests/vm/run-in-vm.sh");
            return false;
        }
        controller.open();
        midi = std::make_unique<MIDIManager>(makeSystemMidiService(MidiBackend::AlsaSequencer));
        midi->setNoteHandler(arrivals.handler());
        midi->setInputListening(listening);
        // The service takes its calls in order: once a refresh was answered, the port is there
        // and the listening holds.
        midi->refresh();
        if (!controller.subscribeToOurInput()) {
            state.SkipWithError("VELQORA:MIDI IN could not be subscribed to");
            return false;
        }
        return true;
    }
};

void BM_AlsaMidiInIdle(benchmark::State& state) {
    const bool listening = state.range(0) != 0;
    Setup setup;
    if (!setup.start(state, listening)) {
        return;
    }
    const double span = idleSeconds();
    for (auto _ : state) {
        const long switchesBefore = otherThreadsSwitches();
        const double cpuBefore = bench::processCpuSeconds();
        const auto started = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(span));
        const double wall = std::chrono::duration<double>(Clock::now() - started).count();
        const double cpu = bench::processCpuSeconds() - cpuBefore;
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["service_wakeups"] = static_cast<double>(otherThreadsSwitches() - switchesBefore);
    }
}
BENCHMARK(BM_AlsaMidiInIdle)->ArgName("listening")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime();

void BM_AlsaMidiInNote(benchmark::State& state) {
    Setup setup;
    if (!setup.start(state, true)) {
        return;
    }
    constexpr int notes = 200;
    for (auto _ : state) {
        std::vector<double> micros;
        for (int i = 0; i < notes; ++i) {
            const auto sent = Clock::now();
            setup.controller.play(i % 2 == 0, 60 + (i / 2) % 12);
            if (!setup.arrivals.waitFor(static_cast<std::size_t>(i) + 1)) {
                state.SkipWithError("a note did not arrive within 10 s");
                return;
            }
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["max_us"] = micros.back();
    }
}
BENCHMARK(BM_AlsaMidiInNote)->Iterations(1);

}  // namespace
}  // namespace velqora

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    return velqora::bench::runBenchmarks(argc, argv);
}
