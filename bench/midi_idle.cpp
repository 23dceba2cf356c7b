// What the MIDI client costs while the musician is not sending, held against a bare JACK client
// on the same server in the same run; how soon a note arrives, the first after start and one
// after a quiet spell; and `velqora --send` against a bare sender of the same twelve messages.
//
// Idle: the process holds a MIDIManager on the JACK service with a destination chosen (the
// receiver runs in a child process, this program started again with --receiver, so its cycles
// are not counted), and the bare client (bare_jack_client.cpp: its callback only clears a MIDI
// output buffer) runs beside it, connected to the same receiver. Both are measured over the same
// spans (five of 5 s, or of VELQORA_IDLE_SECONDS / 2): each one's CPU time from its CPU clock, as
// a share of one core, and the ratio of ours to the bare client's in every span.
//
// Latency: the wall time from the call until the JACK receiver's process cycle holds the bytes,
// in milliseconds and in JACK periods: the first note 50 ms after a destination was chosen in a
// manager just made, and one note after 5 s without any.
//
// --send: the program and the bare sender started as processes by turns, each sending twelve
// messages to a receiver of this process; wall time from start to exit and the child's CPU time,
// medians of fifteen runs of each.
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

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchCpu.h"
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

double idleSeconds() { return bench::idleSeconds(10.0); }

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

// A child process of `program` with `arguments`, its standard input a pipe this side holds:
// it ends when `stop` closes that.
struct Child {
    pid_t pid = -1;
    int input = -1;
    bool start(const char* program, std::vector<std::string> arguments) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        std::vector<char*> args;
        arguments.insert(arguments.begin(), program);
        for (std::string& argument : arguments) {
            args.push_back(argument.data());
        }
        args.push_back(nullptr);
        const int spawned = posix_spawn(&pid, program, &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[0]);
        if (spawned != 0) {
            ::close(pipeFds[1]);
            pid = -1;
            return false;
        }
        input = pipeFds[1];
        return true;
    }
    int stop() {
        if (input >= 0) {
            ::close(input);
            input = -1;
        }
        int status = -1;
        if (pid > 0) {
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
        return status;
    }
    ~Child() { stop(); }
};

// CPU time of a process so far (every thread, ended ones included), in seconds, to the
// nanosecond: /proc's ticks of 10 ms are too coarse for a client that costs a few ms a second.
double cpuSecondsOf(pid_t pid) {
    clockid_t clock{};
    if (pid == 0) {
        clock = CLOCK_PROCESS_CPUTIME_ID;
    } else if (clock_getcpuclockid(pid, &clock) != 0) {
        return 0;
    }
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Ours and the bare client side by side: this process's MIDIManager with the receiver of
// another process chosen and sent to once, and the bare client connected to the same receiver,
// both on the server at once and measured over the same spans, so that whatever else the
// machine does falls on both alike. Five rounds; the counters are the medians and the ratio of
// every round.
void BM_IdleBesideABareClient(benchmark::State& state) {
    Child receiver;
    if (!receiver.start("/proc/self/exe", {"--receiver"})) {
        state.SkipWithError("could not start the receiver process");
        return;
    }
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    if (!waitForDestination(midi, "velqora-idle-receiver:in")) {
        state.SkipWithError("the receiver process did not appear");
        return;
    }
    midi.sendNote(0, 1, 0, "Kronos 3");
    midi.finishSending();
    Child bare;
    if (!bare.start(VELQORA_BARE_JACK_CLIENT, {"idle", "velqora-idle-receiver:in"})) {
        state.SkipWithError("could not start the bare client");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    constexpr int rounds = 5;
    const double roundSeconds = idleSeconds() / 2;
    std::vector<double> ours;
    std::vector<double> bares;
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const double oursBefore = cpuSecondsOf(0);
            const double bareBefore = cpuSecondsOf(bare.pid);
            const auto start = Clock::now();
            std::this_thread::sleep_for(std::chrono::duration<double>(roundSeconds));
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            ours.push_back(100.0 * (cpuSecondsOf(0) - oursBefore) / wall);
            bares.push_back(100.0 * (cpuSecondsOf(bare.pid) - bareBefore) / wall);
            ratios.push_back(bares.back() > 0 ? ours.back() / bares.back() : 0.0);
            state.counters["ratio_" + std::to_string(round + 1)] = ratios.back();
        }
        state.SetIterationTime(rounds * roundSeconds);
    }
    state.counters["ours_percent"] = median(ours);
    state.counters["bare_percent"] = median(bares);
    state.counters["ratio_median"] = median(ratios);
}
BENCHMARK(BM_IdleBesideABareClient)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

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
    std::vector<double> firsts;
    double later = 0;
    int laterCount = 0;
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
                firsts.push_back(*took);
            } else {
                later += *took;
                ++laterCount;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (firsts.empty()) {
        state.SkipWithError("no note arrived");
        return;
    }
    std::sort(firsts.begin(), firsts.end());
    const double period = receiver.periodMilliseconds();
    state.counters["first_median_ms"] = firsts[firsts.size() / 2];
    state.counters["first_median_periods"] = firsts[firsts.size() / 2] / period;
    state.counters["first_max_periods"] = firsts.back() / period;
    state.counters["later_periods"] = laterCount > 0 ? later / laterCount / period : 0;
    state.counters["lost"] = lost;
}
BENCHMARK(BM_FirstSendAfterStart)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// One note after a quiet spell of 5 s, per iteration, on one manager; the iteration's time is
// the note's latency. The three sends after it (20 ms apart) are for comparison.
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
    state.counters["after_idle_median_ms"] = median(afterIdle);
    state.counters["after_idle_median_periods"] = median(afterIdle) / period;
    state.counters["after_idle_max_periods"] = afterIdle.back() / period;
    state.counters["call_median_ms"] = median(calls);
    state.counters["call_max_ms"] = calls.back();
    state.counters["later_periods"] = laterCount > 0 ? later / laterCount / period : 0;
    state.counters["lost"] = lost;
}
BENCHMARK(BM_SendAfterIdle)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

// `velqora --send` of a built-in preset (twelve messages) to a JACK receiver, against the bare
// client sending the same twelve, by turns: wall time from the start to the end of the process,
// and its CPU time (user and system, from the rusage of ended children). The receiver is this
// process's.
void BM_CommandLineSendBesideBareSender(benchmark::State& state) {
    ArrivalClock receiver;
    if (!receiver.isOpen()) {
        state.SkipWithError("no JACK receiver");
        return;
    }
    QTemporaryDir home;
    ::setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
    // Wall and CPU milliseconds of one run of ours (true) or of the bare sender.
    const auto runOnce = [&](bool ours, double& wall, double& cpu) {
        rusage before{};
        getrusage(RUSAGE_CHILDREN, &before);
        const auto start = Clock::now();
        Child child;
        const bool started =
            ours ? child.start(VELQORA_PROGRAM, {"--send", "Bayati", "--to", receiver.portName()})
                 : child.start(VELQORA_BARE_JACK_CLIENT, {"send", receiver.portName()});
        const int status = started ? child.stop() : -1;
        wall = 1000 * std::chrono::duration<double>(Clock::now() - start).count();
        rusage after{};
        getrusage(RUSAGE_CHILDREN, &after);
        const auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        cpu = 1000 * (seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
                      seconds(before.ru_stime));
        return status == 0;
    };
    std::vector<double> walls[2];
    std::vector<double> cpus[2];
    int failed = 0;
    int turn = 0;
    for (auto _ : state) {
        // Ours and the bare sender take turns, the first of each pair swapped every time.
        for (int i = 0; i < 2; ++i) {
            const bool ours = (turn + i) % 2 == 0;
            double wall = 0;
            double cpu = 0;
            if (!runOnce(ours, wall, cpu)) {
                ++failed;
            }
            walls[ours ? 0 : 1].push_back(wall);
            cpus[ours ? 0 : 1].push_back(cpu);
            if (ours) {
                state.SetIterationTime(wall / 1000);
            }
        }
        ++turn;
    }
    state.counters["ours_wall_ms"] = median(walls[0]);
    state.counters["bare_wall_ms"] = median(walls[1]);
    state.counters["wall_ratio"] = median(walls[1]) > 0 ? median(walls[0]) / median(walls[1]) : 0.0;
    state.counters["ours_cpu_ms"] = median(cpus[0]);
    state.counters["bare_cpu_ms"] = median(cpus[1]);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_CommandLineSendBesideBareSender)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The child of the idle benchmarks: a JACK receiver that lives until its standard input closes.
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
