// The built-in sound through a real JACK server.
//
// Onset: the sound is on (JACK output, Sitar, whose attack is audible from its first frame), a capture client of this program's own listens
// to "VELQORA Sound:left"; each iteration presses a key (noteOn, as a press on the keyboard
// does) and takes JACK's time from the call to the first sample of the note that reaches the
// capture client, in milliseconds and in JACK periods.
//
// CPU: the process CPU time (getrusage) over a wall-clock span (5 s, or VELQORA_SOUND_SECONDS)
// as a share of one core, with the sound off, on and silent, and on with one held note
// (Strings, which sustain); beside it, over the same span, the standalone `fluidsynth` command
// doing the same on the same server (no MIDI input, chorus and reverb off as ours, its CPU
// time read from /proc), and the ratio of the two. The process holds nothing else that runs.
//
//   velqora_bench_sound     (JACK_DEFAULT_SERVER names the server; otherwise a private one is
//                            started)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <jack/jack.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchJackServer.h"
#include "BenchProcess.h"
#include "RunBenchmarks.h"
#include "sound/SoundFontPath.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/JackAudioCapture.h"

extern char** environ;

namespace velqora {
namespace {

using Clock = std::chrono::steady_clock;

double spanSeconds() {
    const char* text = std::getenv("VELQORA_SOUND_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0 ? seconds : 5.0;
}

template <typename Condition>
bool waitFor(Condition done, std::chrono::milliseconds within = std::chrono::seconds(10)) {
    const auto deadline = Clock::now() + within;
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

const std::string soundLeft = std::string(soundJackClientName) + ":left";

bool startSound(SoundService& sound, const char* program) {
    sound.setProgram(soundProgramIndex(program));
    sound.setEnabled(true);
    return waitFor([&] { return sound.state() == SoundService::State::On; });
}

// The standalone synthesizer, fed shell commands on its standard input.
class StandaloneFluidsynth {
  public:
    StandaloneFluidsynth() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string font = defaultSoundFontPath();
        std::vector<std::string> args = {"fluidsynth",
                                         "-a",
                                         "jack",
                                         "-j",
                                         "-n",
                                         "-R",
                                         "0",
                                         "-C",
                                         "0",
                                         "-g",
                                         "0.5",
                                         "-o",
                                         "audio.jack.id=fluidsynth-bench",
                                         "-o",
                                         "synth.cpu-cores=1",
                                         font};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "fluidsynth", &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        input_ = fds[1];
    }
    ~StandaloneFluidsynth() {
        if (pid_ > 0) {
            command("quit");
            ::close(input_);
            for (int i = 0; i < 200 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
                ::kill(pid_, SIGTERM);
                ::waitpid(pid_, nullptr, 0);
            }
        }
    }
    bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
    void command(const std::string& line) {
        const std::string text = line + "\n";
        [[maybe_unused]] const ssize_t written = ::write(input_, text.data(), text.size());
    }
    // User plus system CPU time of the child so far, in seconds.
    double cpuSeconds() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0.0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14 || i == 15) {
                ticks += std::atof(field.c_str());
            }
        }
        return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
};

bool jackClientExists(const std::string& port) {
    jack_status_t status{};
    jack_client_t* client = jack_client_open("velqora-bench-look", JackNoStartServer, &status);
    if (client == nullptr) {
        return false;
    }
    const bool found = jack_port_by_name(client, port.c_str()) != nullptr;
    jack_client_close(client);
    return found;
}

// The share of one core this process, and the standalone synthesizer, used over the span.
void measureSpan(benchmark::State& state, StandaloneFluidsynth* standalone) {
    const double span = spanSeconds();
    const double oursBefore = bench::processCpuSeconds();
    const double theirsBefore = standalone ? standalone->cpuSeconds() : 0.0;
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(span));
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double ours = 100.0 * (bench::processCpuSeconds() - oursBefore) / wall;
    state.counters["cpu_percent"] = ours;
    if (standalone) {
        const double theirs = 100.0 * (standalone->cpuSeconds() - theirsBefore) / wall;
        state.counters["fluidsynth_cpu_percent"] = theirs;
        state.counters["ratio"] = theirs > 0.0 ? ours / theirs : 0.0;
    }
}

void BM_SoundOnsetAfterPress(benchmark::State& state) {
    SoundService sound;
    test::JackAudioCapture capture("velqora-bench-capture", 2.0);
    if (!capture.isOpen() || !startSound(sound, "Sitar") ||
        !waitFor([&] { return capture.portExists(soundLeft); }) || !capture.connectFrom(soundLeft)) {
        state.SkipWithError("no JACK server, or the sound did not start on it");
        return;
    }
    std::vector<double> onsets;
    for (auto _ : state) {
        capture.watchForOnset(1e-4f);
        const jack_time_t pressed = jack_get_time();
        sound.noteOn(69, 100);
        if (!waitFor([&] { return capture.onsetTime() != 0; }, std::chrono::seconds(2))) {
            state.SkipWithError("the note was not heard");
            return;
        }
        // The note may land in a cycle already under way: its first frame is then timed before
        // the press, and the figure is negative.
        const double seconds =
            (static_cast<double>(capture.onsetTime()) - static_cast<double>(pressed)) / 1e6;
        state.SetIterationTime(std::max(seconds, 0.0));
        onsets.push_back(seconds * 1000.0);
        sound.noteOff(69);
        // The release dies away before the next press, so that only the new note is heard.
        capture.restart();
        const auto quiet = static_cast<std::size_t>(capture.sampleRate() * 0.05);
        waitFor([&] {
            const std::vector<float> heard = capture.recording();
            return heard.size() > quiet &&
                   std::all_of(heard.end() - static_cast<std::ptrdiff_t>(quiet), heard.end(),
                               [](float s) { return s < 1e-4f && s > -1e-4f; });
        });
    }
    std::sort(onsets.begin(), onsets.end());
    double mean = 0.0;
    for (const double ms : onsets) {
        mean += ms / static_cast<double>(onsets.size());
    }
    state.counters["onset_ms"] = mean;
    state.counters["onset_min_ms"] = onsets.front();
    state.counters["onset_max_ms"] = onsets.back();
    state.counters["onset_median_ms"] = onsets[onsets.size() / 2];
    jack_status_t status{};
    if (jack_client_t* client = jack_client_open("velqora-bench-look", JackNoStartServer, &status)) {
        const double frames = jack_get_buffer_size(client);
        state.counters["period_frames"] = frames;
        state.counters["bound_ms"] = 1000.0 * frames / jack_get_sample_rate(client) + 5.0;
        jack_client_close(client);
    }
}
BENCHMARK(BM_SoundOnsetAfterPress)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SoundOff(benchmark::State& state) {
    for (auto _ : state) {
        SoundService sound;
        waitFor([&] { return sound.state() == SoundService::State::Off; });
        measureSpan(state, nullptr);
    }
}
BENCHMARK(BM_SoundOff)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoundOnAndSilent(benchmark::State& state) {
    for (auto _ : state) {
        StandaloneFluidsynth standalone;
        SoundService sound;
        if (!startSound(sound, "Strings") || !standalone.running() ||
            !waitFor([] { return jackClientExists("fluidsynth-bench:left"); })) {
            state.SkipWithError("the sound or the standalone fluidsynth did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        measureSpan(state, &standalone);
    }
}
BENCHMARK(BM_SoundOnAndSilent)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoundOneHeldNote(benchmark::State& state) {
    for (auto _ : state) {
        StandaloneFluidsynth standalone;
        SoundService sound;
        if (!startSound(sound, "Strings") || !standalone.running() ||
            !waitFor([] { return jackClientExists("fluidsynth-bench:left"); })) {
            state.SkipWithError("the sound or the standalone fluidsynth did not start");
            return;
        }
        standalone.command("prog 0 48");
        standalone.command("noteon 0 69 100");
        sound.noteOn(69, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        measureSpan(state, &standalone);
        sound.noteOff(69);
    }
}
BENCHMARK(BM_SoundOneHeldNote)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velqora

int main(int argc, char** argv) {
    std::optional<velqora::test::PrivateJackServer> server;
    if (!velqora::bench::useBenchJackServer(server)) {
        return 1;
    }
    QCoreApplication application(argc, argv);
    return velqora::bench::runBenchmarks(argc, argv);
}
