// What the MIDI client costs while the musician is not sending, and how soon the first note
// after start arrives compared with later ones, through a real JACK server.
//
// Idle: the process holds a MIDIManager on the JACK service and does nothing for a wall-clock
// span (10 s, or VELQORA_IDLE_SECONDS); the counter is the process CPU time over it (getrusage)
// as a share of one core. The receiver of the "after a send" case runs in a child process
// (this program started again with --receiver), so its own JACK cycles are not counted.
//
// First send: a manager is created, its destination chosen, and after a pause of a user's
// reaction (50 ms) one note is sent; the counter is the wall time from the call until the JACK
// receiver's process cycle holds the bytes, in milliseconds and in JACK periods. Later sends
// of the same manager are measured the same way.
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

// The receiver of another process, chosen and sent to once, then nothing.
void BM_IdleAfterASend(benchmark::State& state) {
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
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            idleFor(state);
        }
    }
    ::close(pipeFds[1]);  // the receiver ends when its standard input closes
    ::waitpid(child, nullptr, 0);
}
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
