// What the MIDI client costs while the musician is not sending, and how soon the first note
// after start, and the first after a quiet spell, arrive compared with later ones, through a
// real JACK server.
//
// Idle: the process holds a MIDIManager on the JACK service and does nothing for a wall-clock
// span (10 s, or VELQORA_IDLE_SECONDS); the counter is the process CPU time over it (getrusage)
// as a share of one core. The receiver of the "after a send" cases runs in a child process
// (this program started again with --receiver), so its own JACK cycles are not counted. The
// span starts 300 ms after the send (the client is still in the process cycles for the rest
// of its linger, 1 s) or once the linger is over.
//
// First send: a manager is created, its destination chosen, and after a pause of a user's
// reaction (50 ms) one note is sent; the counter is the wall time from the call until the JACK
// receiver's process cycle holds the bytes, in milliseconds and in JACK periods. Later sends
// of the same manager are measured the same way. After idle: one note after a quiet spell
// longer than the linger (the client left the cycles and must join them and connect again),
// the same way, and how long the call held its caller.
//
//   velqora_bench_midi_idle       (JACK_DEFAULT_SERVER names the server; otherwise a private
//                                  one is started)
#include <benchmark/benchmark.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchJackServer.h"
#include "BenchProcess.h"
#include "RunBenchmarks.h"
#include "midi/MIDIManager.h"
#include "support/JackReceiver.h"
#include "support/SelectDestination.h"

extern char** environ;

namespace velqora {
namespace {

using Clock = std::chrono::steady_clock;

double idleSeconds() {
    const char* text = std::getenv("VELQORA_IDLE_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0 ? seconds : 10.0;
}

bool waitForDestination(MIDIManager& midi, const std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        midi.refresh();
        if (test::selectDestination(midi, name)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void idleFor(benchmark::State& state) {
    double share = 0;
    for (auto _ : state) {
        const double cpu = bench::processCpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds()));
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        share = (bench::processCpuSeconds() - cpu) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = 100.0 * share;
}

// No destination on the server: the client exists and nothing is connected.
void BM_IdleWithoutDestinations(benchmark::State& state) {
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    idleFor(state);
}
BENCHMARK(BM_IdleWithoutDestinations)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The receiver of another process, chosen and sent to once, then nothing: measured from
// `settle` after the send.
void idleAfterASend(benchmark::State& state, std::chrono::milliseconds settle) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    char self[] = "/proc/self/exe";
    char flag[] = "--receiver";
    char* args[] = {self, flag, nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawned != 0) {
        ::close(pipeFds[1]);
        state.SkipWithError("could not start the receiver process");
        return;
    }
    {
        MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
        if (!waitForDestination(midi, "velqora-idle-receiver:in")) {
            state.SkipWithError("the receiver process did not appear");
        } else {
            midi.sendNote(0, 1, 0, "Kronos 3");
            std::this_thread::sleep_for(settle);
            idleFor(state);
        }
    }
    ::close(pipeFds[1]);  // the receiver ends when its standard input closes
    ::waitpid(child, nullptr, 0);
}

void BM_IdleAfterASend(benchmark::State& state) { idleAfterASend(state, std::chrono::milliseconds(300)); }
BENCHMARK(BM_IdleAfterASend)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A JACK MIDI input that notes the wall time of the cycle in which bytes first arrive.
class ArrivalClock {
  public:
    ArrivalClock() {
        client_ = jack_client_open("velqora-arrival", JackNoStartServer, nullptr);
        if (!client_) {
            return;
        }
        port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(client_, &ArrivalClock::process, this);
        if (!port_ || jack_activate(client_) != 0) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    ~ArrivalClock() {
        if (client_) {
            jack_deactivate(client_);
            jack_client_close(client_);
        }
    }
    ArrivalClock(const ArrivalClock&) = delete;
    ArrivalClock& operator=(const ArrivalClock&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    std::string portName() const { return jack_port_name(port_); }
    double periodMilliseconds() const {
        return 1000.0 * jack_get_buffer_size(client_) / jack_get_sample_rate(client_);
    }

    void arm() { arrived_.store(0); }
    // Milliseconds from `sent` until the bytes arrived; nullopt when nothing came within a second.
    std::optional<double> since(Clock::time_point sent) {
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        while (arrived_.load() == 0) {
            if (Clock::now() > deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const Clock::time_point at{Clock::duration(arrived_.load())};
        return std::chrono::duration<double, std::milli>(at - sent).count();
    }

  private:
    static int process(jack_nframes_t frames, void* self) {
        auto* clock = static_cast<ArrivalClock*>(self);
        void* buffer = jack_port_get_buffer(clock->port_, frames);
        if (jack_midi_get_event_count(buffer) > 0 && clock->arrived_.load() == 0) {
            clock->arrived_.store(Clock::now().time_since_epoch().count());
        }
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::atomic<Clock::rep> arrived_{0};
};

void BM_FirstSendAfterStart(benchmark::State& state) {
    ArrivalClock receiver;
    if (!receiver.isOpen()) {
        state.SkipWithError("no JACK receiver");
        return;
    }
    double first = 0;
    double later = 0;
    int lost = 0;
    for (auto _ : state) {
        MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
        if (!test::selectDestination(midi, receiver.portName())) {
            state.SkipWithError("the receiver is not among the destinations");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int send = 0; send < 4; ++send) {
            receiver.arm();
            const auto sent = Clock::now();
            midi.sendNote(send, 0, 0, "Kronos 3");
            const std::optional<double> took = receiver.since(sent);
            if (!took) {
                ++lost;
            } else if (send == 0) {
                first += *took;
            } else {
                later += *took / 3;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n;
    state.counters["later_ms"] = later / n;
    state.counters["first_periods"] = first / n / receiver.periodMilliseconds();
    state.counters["later_periods"] = later / n / receiver.periodMilliseconds();
    state.counters["lost"] = lost;
}
BENCHMARK(BM_FirstSendAfterStart)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// One note after a quiet spell longer than the linger, per iteration, on one manager; the
// iteration's time is the note's latency. The three sends after it (20 ms apart) are the
// client back in the cycles.
void BM_SendAfterIdle(benchmark::State& state) {
    ArrivalClock receiver;
    if (!receiver.isOpen()) {
        state.SkipWithError("no JACK receiver");
        return;
    }
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    if (!test::selectDestination(midi, receiver.portName())) {
        state.SkipWithError("the receiver is not among the destinations");
        return;
    }
    const double period = receiver.periodMilliseconds();
    std::vector<double> afterIdle;
    std::vector<double> calls;
    double later = 0;
    int laterCount = 0;
    int lost = 0;
    int note = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        for (int send = 0; send < 4; ++send) {
            receiver.arm();
            const std::uint64_t failed = midi.failedSends();
            const auto sent = Clock::now();
            midi.sendNote(++note % 12, 0, 0, "Kronos 3");
            const auto returned = Clock::now();
            const std::optional<double> took = receiver.since(sent);
            if (!took || midi.failedSends() != failed) {
                ++lost;
            } else if (send == 0) {
                afterIdle.push_back(*took);
                calls.push_back(std::chrono::duration<double, std::milli>(returned - sent).count());
                state.SetIterationTime(*took / 1000.0);
            } else {
                later += *took;
                ++laterCount;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (afterIdle.empty()) {
        state.SkipWithError("no note arrived");
        return;
    }
    std::sort(afterIdle.begin(), afterIdle.end());
    std::sort(calls.begin(), calls.end());
    const auto median = [](const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; };
    state.counters["after_idle_median_ms"] = median(afterIdle);
    state.counters["after_idle_median_periods"] = median(afterIdle) / period;
    state.counters["after_idle_max_periods"] = afterIdle.back() / period;
    state.counters["call_median_ms"] = median(calls);
    state.counters["call_max_ms"] = calls.back();
    state.counters["later_periods"] = laterCount > 0 ? later / laterCount / period : 0;
    state.counters["lost"] = lost;
}
BENCHMARK(BM_SendAfterIdle)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The child of BM_IdleAfterASend: a JACK receiver that lives until its standard input closes.
int runReceiver() {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    test::JackReceiver receiver("velqora-idle-receiver");
    char byte;
    while (::read(0, &byte, 1) > 0) {
    }
    return receiver.isOpen() ? 0 : 1;
}

}  // namespace
}  // namespace velqora

int main(int argc, char** argv) {
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    if (argc > 1 && std::strcmp(argv[1], "--receiver") == 0) {
        return velqora::runReceiver();
    }
    std::optional<velqora::test::PrivateJackServer> server;
    if (!velqora::bench::useBenchJackServer(server)) {
        return 1;
    }
    return velqora::bench::runBenchmarks(argc, argv);
}
