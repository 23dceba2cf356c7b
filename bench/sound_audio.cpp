// The built-in sound through a real JACK server, as the window has it: the sound on the program's
// one JACK client, whose "MIDI IN" is listened to meanwhile.
//
// Onset: the sound is on (JACK output, Sitar, whose attack is audible from its first frame), a capture client
// of this program's own listens to "VELQORA:Sound left"; each iteration presses a key (noteOn, as a press on
// the keyboard does) and takes JACK's time from the call to the first sample of the note that reaches the
// capture client, in milliseconds, and counts the presses heard only a period or more after the
// cycle that followed them (`second_cycle`). Beside it: a note-on played into "VELQORA:MIDI IN" by a
// JACK controller, and the same note-on played into the standalone `fluidsynth -a jack -m jack`.
//
// Start: from the switch turned on (a new SoundService, so the soundfont is loaded again) to the
// first sample of a tap heard on the capture client, beside the standalone command from its
// exec to the first sample of a note-on played into its MIDI port as soon as the port exists;
// the same soundfont, in turns, the median ratio the figure.
//
// CPU: the CPU time of a whole process (every thread, the kernel's per-process clock) over a
// wall-clock span as a share of one core, with the sound off, on and silent, and on with one
// held note (Strings, which sustain). Beside ours, the standalone `fluidsynth` command does the
// same on the same server with the settings our synthesizer has (sample rate, gain, polyphony,
// cores, chorus and reverb, channels; no MIDI input). On a machine shared with other work the
// load drifts, so the two take turns, each alone on the server, in rounds whose order swaps
// every round (ours first, then the standalone, then the standalone first, ...); each round
// gives both shares and their ratio, and the median ratio is the figure. VELQORA_SOUND_SECONDS
// (5 s unless set) is each side's time over all rounds, VELQORA_SOUND_ROUNDS (5 unless set)
// their number. The process holds nothing else that runs.
//
//   velqora_bench_sound     (JACK_DEFAULT_SERVER names the server; otherwise a private one is
//                            started)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <jack/jack.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchJackServer.h"
#include "RunBenchmarks.h"
#include "midi/BoundedMidiService.h"
#include "midi/MIDIManager.h"
#include "sound/AudioOutputs.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/JackAudioCapture.h"
#include "support/JackController.h"

extern char** environ;

namespace velqora {
namespace {

using Clock = std::chrono::steady_clock;

double positiveFromEnvironment(const char* name, double otherwise) {
    const char* text = std::getenv(name);
    const double value = text ? std::atof(text) : 0.0;
    return value > 0 ? value : otherwise;
}

double spanSeconds() { return positiveFromEnvironment("VELQORA_SOUND_SECONDS", 5.0); }

int roundCount() { return static_cast<int>(positiveFromEnvironment("VELQORA_SOUND_ROUNDS", 5.0)); }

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

const std::string soundLeft = std::string(soundJackLeftPort);

// What the window has on the server beside the sound: its MIDI client, listening to "MIDI IN".
struct ListeningMidi {
    MIDIManager midi{makeSystemMidiService(MidiBackend::Jack)};
    ListeningMidi() { midi.setInputListening(true); }
};

bool startSound(SoundService& sound, const char* program) {
    sound.setProgram(soundProgramIndex(program));
    sound.setEnabled(true);
    return waitFor([&] { return sound.state() == SoundService::State::On; });
}

// User plus system CPU time of every thread of process `pid` so far, in seconds; the same
// clock for ours and the standalone's, to the nanosecond rather than in scheduler ticks.
double processCpuSeconds(pid_t pid) {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &time) != 0) {
        return 0.0;
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The share of one core process `pid` uses over `seconds` of wall-clock time.
double cpuPercentOver(pid_t pid, double seconds) {
    const double before = processCpuSeconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return 100.0 * (processCpuSeconds(pid) - before) / wall;
}

bool jackPortExists(const std::string& port) {
    jack_status_t status{};
    jack_client_t* client = jack_client_open("velqora-bench-look", JackNoStartServer, &status);
    if (client == nullptr) {
        return false;
    }
    const bool found = jack_port_by_name(client, port.c_str()) != nullptr;
    jack_client_close(client);
    return found;
}

// Whether `port` carries sound now: a listener joins, hears, and leaves again, so that it costs
// nothing while the CPU is measured.
bool soundsOn(const std::string& port) {
    test::JackAudioCapture listener("velqora-bench-listen", 1.0);
    if (!listener.isOpen() || !listener.connectFrom(port)) {
        return false;
    }
    return waitFor([&] {
        const std::vector<float> heard = listener.recording();
        return std::any_of(heard.begin(), heard.end(), [](float s) { return std::abs(s) > 1e-3f; });
    });
}

// The settings of our synthesizer that decide what a period costs, as `-o name=value` for the
// standalone command, so that both render alike.
std::vector<std::string> mirroredSettings(const SoundSynth& ours) {
    static const char* const names[] = {
        "synth.sample-rate",
        "synth.gain",
        "synth.polyphony",
        "synth.cpu-cores",
        "synth.reverb.active",
        "synth.chorus.active",
        "synth.midi-channels",
        "synth.audio-channels",
        "synth.audio-groups",
        "synth.effects-channels",
        "synth.dynamic-sample-loading",
        "audio.jack.multi",
        "audio.jack.autoconnect",
    };
    std::vector<std::string> options;
    for (const char* name : names) {
        std::string value;
        const int type = fluid_settings_get_type(ours.settings(), name);
        if (type == FLUID_NUM_TYPE) {
            double number = 0.0;
            fluid_settings_getnum(ours.settings(), name, &number);
            value = std::to_string(number);
        } else if (type == FLUID_INT_TYPE) {
            int number = 0;
            fluid_settings_getint(ours.settings(), name, &number);
            value = std::to_string(number);
        } else {
            continue;
        }
        options.push_back("-o");
        options.push_back(std::string(name) + "=" + value);
    }
    return options;
}

// The standalone synthesizer, fed shell commands on its standard input.
class StandaloneFluidsynth {
  public:
    static constexpr const char* clientName = "fluidsynth-bench";

    StandaloneFluidsynth(const std::vector<std::string>& settings, const std::string& soundFont) {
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
        // One client for its MIDI input and its audio, as ours is.
        std::vector<std::string> args = {"fluidsynth",
                                         "-a",
                                         "jack",
                                         "-m",
                                         "jack",
                                         "-o",
                                         std::string("audio.jack.id=") + clientName,
                                         "-o",
                                         std::string("midi.jack.id=") + clientName};
        args.insert(args.end(), settings.begin(), settings.end());
        args.push_back(soundFont);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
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
        } else if (input_ >= 0) {
            ::close(input_);
        }
    }
    StandaloneFluidsynth(const StandaloneFluidsynth&) = delete;
    StandaloneFluidsynth& operator=(const StandaloneFluidsynth&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const {
        return pid_ > 0 && ::kill(pid_, 0) == 0 &&
               waitFor([] { return jackPortExists(std::string(clientName) + ":left"); });
    }
    void command(const std::string& line) {
        const std::string text = line + "\n";
        [[maybe_unused]] const ssize_t written = ::write(input_, text.data(), text.size());
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
};

enum class Playing { Nothing, OneHeldNote };

constexpr int heldKey = 69;
constexpr int heldVelocity = 100;
// What sounds while the CPU is measured has settled: the attack is over, the soundfont's
// samples are paged in.
constexpr std::chrono::milliseconds settle{500};

// Our sound switched on alone on the server, measured, and switched off again; a negative
// figure when it did not start or the note was not heard.
double oursAlone(SoundService& sound, Playing playing, double seconds) {
    const ListeningMidi midi;
    sound.setEnabled(true);
    const std::string left = std::string(soundJackLeftPort);
    if (!waitFor([&] { return sound.state() == SoundService::State::On; }) ||
        !waitFor([&] { return jackPortExists(left); })) {
        return -1.0;
    }
    if (playing == Playing::OneHeldNote) {
        sound.noteOn(heldKey, heldVelocity);
        if (!soundsOn(left)) {
            return -1.0;
        }
    }
    std::this_thread::sleep_for(settle);
    const double percent = cpuPercentOver(::getpid(), seconds);
    sound.allNotesOff();
    sound.setEnabled(false);
    waitFor([&] { return sound.state() == SoundService::State::Off && !jackPortExists(left); });
    return percent;
}

// The standalone command started alone on the server, doing what ours did, measured, and quit.
double standaloneAlone(const SoundService& sound, Playing playing, double seconds) {
    const std::string left = std::string(StandaloneFluidsynth::clientName) + ":left";
    double percent = -1.0;
    {
        const auto ours = sound.synth();
        StandaloneFluidsynth standalone(mirroredSettings(*ours), ours->soundFont());
        if (!standalone.started()) {
            return -1.0;
        }
        if (playing == Playing::OneHeldNote) {
            // The same program, and like ours on a key tuning (untuned here: the work is the same).
            standalone.command("prog 0 " + std::to_string(ours->program()));
            standalone.command("tuning bench 0 0");
            standalone.command("settuning 0 0 0");
            standalone.command("noteon 0 " + std::to_string(heldKey) + " " + std::to_string(heldVelocity));
            if (!soundsOn(left)) {
                return -1.0;
            }
        }
        std::this_thread::sleep_for(settle);
        percent = cpuPercentOver(standalone.pid(), seconds);
    }
    waitFor([&] { return !jackPortExists(left); });
    return percent;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Ours and the standalone command in turns, each alone on the same server (see the top).
void compareInRounds(benchmark::State& state, Playing playing) {
    SoundService sound;
    // In tune first: no detune is measured in the background while the CPU is.
    if (!startSound(sound, "Strings") ||
        !waitFor([&] { return sound.isInTune(); }, std::chrono::seconds(60))) {
        state.SkipWithError("the sound did not start");
        return;
    }
    sound.setEnabled(false);
    waitFor([&] { return sound.state() == SoundService::State::Off; });
    const int rounds = roundCount();
    const double seconds = spanSeconds() / rounds;
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        double mine = 0.0;
        double standalone = 0.0;
        if (round % 2 == 1) {
            mine = oursAlone(sound, playing, seconds);
            standalone = standaloneAlone(sound, playing, seconds);
        } else {
            standalone = standaloneAlone(sound, playing, seconds);
            mine = oursAlone(sound, playing, seconds);
        }
        if (mine < 0.0 || standalone <= 0.0) {
            state.SkipWithError(mine < 0.0 ? "our sound did not start or was not heard"
                                           : "the standalone fluidsynth did not start or was not heard");
            return;
        }
        ours.push_back(mine);
        theirs.push_back(standalone);
        ratios.push_back(mine / standalone);
        const std::string n = std::to_string(round);
        state.counters["ours_" + n] = mine;
        state.counters["fluidsynth_" + n] = standalone;
        state.counters["ratio_" + n] = mine / standalone;
    }
    state.counters["ours_median"] = median(ours);
    state.counters["fluidsynth_median"] = median(theirs);
    state.counters["ratio_median"] = median(ratios);
}

double periodSeconds() {
    jack_status_t status{};
    double seconds = 0.0;
    if (jack_client_t* client = jack_client_open("velqora-bench-look", JackNoStartServer, &status)) {
        seconds = static_cast<double>(jack_get_buffer_size(client)) / jack_get_sample_rate(client);
        jack_client_close(client);
    }
    return seconds;
}

// A press is heard in the cycle after it, at its first frames; one heard later than a period
// (and a millisecond of attack) after the press waited for a second cycle.
constexpr double attackAllowance = 0.001;

// Presses, listens and releases, once an iteration (see the top).
void measureOnsets(benchmark::State& state, test::JackAudioCapture& capture,
                   const std::function<void()>& press, const std::function<void()>& release,
                   double recordingSeconds) {
    const double period = periodSeconds();
    std::vector<double> onsets;
    int secondCycle = 0;
    for (auto _ : state) {
        capture.watchForOnset(1e-4f);
        const jack_time_t pressed = jack_get_time();
        press();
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
        if (seconds > period + attackAllowance) {
            ++secondCycle;
        }
        release();
        // The release dies away before the next press, so that only the new note is heard. A
        // release that outlasts the recording starts it afresh, or the full recording would
        // keep its loud end and the wait would run to its timeout.
        capture.restart();
        const auto quiet = static_cast<std::size_t>(capture.sampleRate() * 0.05);
        const auto room = static_cast<std::size_t>(capture.sampleRate() * recordingSeconds);
        waitFor([&] {
            const std::vector<float> heard = capture.recording();
            if (heard.size() >= room) {
                capture.restart();
                return false;
            }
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
    state.counters["second_cycle"] = secondCycle;
    state.counters["period_ms"] = period * 1000.0;
}

constexpr double onsetRecordingSeconds = 2.0;
constexpr int onsetPresses = 30;
constexpr int sitar = 104;

void BM_SoundOnsetAfterPress(benchmark::State& state) {
    const ListeningMidi midi;
    SoundService sound;
    test::JackAudioCapture capture("velqora-bench-capture", onsetRecordingSeconds);
    if (!capture.isOpen() || !startSound(sound, "Sitar") ||
        !waitFor([&] { return capture.portExists(soundLeft); }) || !capture.connectFrom(soundLeft)) {
        state.SkipWithError("no JACK server, or the sound did not start on it");
        return;
    }
    measureOnsets(
        state, capture, [&] { sound.noteOn(69, 100); }, [&] { sound.noteOff(69); }, onsetRecordingSeconds);
}
BENCHMARK(BM_SoundOnsetAfterPress)->UseManualTime()->Iterations(onsetPresses)->Unit(benchmark::kMillisecond);

void BM_SoundOnsetAfterMidiIn(benchmark::State& state) {
    const ListeningMidi midi;
    SoundService sound;
    test::JackAudioCapture capture("velqora-bench-capture", onsetRecordingSeconds);
    test::JackController controller;
    if (!capture.isOpen() || !controller.isOpen() || !startSound(sound, "Sitar") ||
        !waitFor([&] { return capture.portExists(soundLeft); }) || !capture.connectFrom(soundLeft) ||
        !waitFor([&] { return controller.connectTo("VELQORA:MIDI IN"); })) {
        state.SkipWithError("no JACK server, or the sound did not start on it");
        return;
    }
    measureOnsets(
        state, capture,
        [&] {
            controller.play({{0x90, 69, 100}});
        },
        [&] {
            controller.play({{0x80, 69, 0}});
        },
        onsetRecordingSeconds);
}
BENCHMARK(BM_SoundOnsetAfterMidiIn)->UseManualTime()->Iterations(onsetPresses)->Unit(benchmark::kMillisecond);

// The standalone command's settings, read from a synthesizer of ours made for the server's rate.
std::vector<std::string> standaloneSettings() {
    SoundService sound;
    if (!startSound(sound, "Sitar")) {
        return {};
    }
    const auto ours = sound.synth();
    std::vector<std::string> settings = mirroredSettings(*ours);
    settings.push_back(ours->soundFont());
    return settings;
}

void BM_StandaloneOnsetAfterJackNoteOn(benchmark::State& state) {
    std::vector<std::string> settings = standaloneSettings();
    if (settings.empty()) {
        state.SkipWithError("our sound did not start (its settings are the standalone's)");
        return;
    }
    const std::string soundFont = settings.back();
    settings.pop_back();
    StandaloneFluidsynth standalone(settings, soundFont);
    const std::string left = std::string(StandaloneFluidsynth::clientName) + ":left";
    const std::string midiIn = std::string(StandaloneFluidsynth::clientName) + ":midi_00";
    test::JackAudioCapture capture("velqora-bench-capture", onsetRecordingSeconds);
    test::JackController controller;
    if (!standalone.started() || !capture.isOpen() || !controller.isOpen() || !capture.connectFrom(left) ||
        !waitFor([&] { return controller.connectTo(midiIn); })) {
        state.SkipWithError("the standalone fluidsynth did not start");
        return;
    }
    controller.play({{0xC0, sitar}});
    measureOnsets(
        state, capture,
        [&] {
            controller.play({{0x90, 69, 100}});
        },
        [&] {
            controller.play({{0x80, 69, 0}});
        },
        onsetRecordingSeconds);
}
BENCHMARK(BM_StandaloneOnsetAfterJackNoteOn)
    ->UseManualTime()
    ->Iterations(onsetPresses)
    ->Unit(benchmark::kMillisecond);

// From the switch to the first sample of a tap heard; 0 when it was not heard.
double oursSwitchToFirstNote(test::JackAudioCapture& capture) {
    const QTemporaryDir cache;
    const ListeningMidi midi;
    SoundService sound(nullptr, cache.path());
    sound.setProgram(soundProgramIndex("Sitar"));
    if (!waitFor([&] { return sound.state() == SoundService::State::Off; })) {
        return 0.0;
    }
    capture.watchForOnset(1e-4f);
    const jack_time_t start = jack_get_time();
    sound.setEnabled(true);
    const bool heard = waitFor([&] { return sound.state() == SoundService::State::On; }) &&
                       waitFor([&] { return capture.portExists(soundLeft); }) &&
                       capture.connectFrom(soundLeft) &&
                       (sound.noteOn(69, 100), waitFor([&] { return capture.onsetTime() != 0; }));
    const double seconds =
        heard ? (static_cast<double>(capture.onsetTime()) - static_cast<double>(start)) / 1e6 : 0.0;
    sound.setEnabled(false);
    waitFor([&] { return sound.state() == SoundService::State::Off && !capture.portExists(soundLeft); });
    return seconds;
}

// From the standalone command's exec to the first sample of a note-on played into its MIDI
// port as soon as that port and its audio port exist.
double standaloneExecToFirstNote(test::JackAudioCapture& capture, test::JackController& controller,
                                 const std::vector<std::string>& settings, const std::string& soundFont) {
    const std::string left = std::string(StandaloneFluidsynth::clientName) + ":left";
    const std::string midiIn = std::string(StandaloneFluidsynth::clientName) + ":midi_00";
    double seconds = 0.0;
    {
        capture.watchForOnset(1e-4f);
        const jack_time_t start = jack_get_time();
        StandaloneFluidsynth standalone(settings, soundFont);
        const bool heard = waitFor([&] { return capture.portExists(left) && capture.portExists(midiIn); }) &&
                           capture.connectFrom(left) && controller.connectTo(midiIn) &&
                           (controller.play({{0xC0, sitar}, {0x90, 69, 100}}),
                            waitFor([&] { return capture.onsetTime() != 0; }));
        seconds = heard ? (static_cast<double>(capture.onsetTime()) - static_cast<double>(start)) / 1e6 : 0.0;
    }
    waitFor([&] { return !capture.portExists(left); });
    return seconds;
}

void BM_SoundSwitchToFirstNote(benchmark::State& state) {
    std::vector<std::string> settings = standaloneSettings();
    if (settings.empty()) {
        state.SkipWithError("our sound did not start (its settings are the standalone's)");
        return;
    }
    const std::string soundFont = settings.back();
    settings.pop_back();
    test::JackAudioCapture capture("velqora-bench-capture", onsetRecordingSeconds);
    test::JackController controller;
    if (!capture.isOpen() || !controller.isOpen()) {
        state.SkipWithError("no JACK server");
        return;
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    int round = 0;
    for (auto _ : state) {
        ++round;
        double mine = 0.0;
        double standalone = 0.0;
        if (round % 2 == 1) {
            mine = oursSwitchToFirstNote(capture);
            standalone = standaloneExecToFirstNote(capture, controller, settings, soundFont);
        } else {
            standalone = standaloneExecToFirstNote(capture, controller, settings, soundFont);
            mine = oursSwitchToFirstNote(capture);
        }
        if (mine <= 0.0 || standalone <= 0.0) {
            state.SkipWithError(mine <= 0.0 ? "our first note was not heard"
                                            : "fluidsynth's first note was not heard");
            return;
        }
        state.SetIterationTime(mine);
        ours.push_back(mine * 1000.0);
        theirs.push_back(standalone * 1000.0);
        ratios.push_back(mine / standalone);
        const std::string n = std::to_string(round);
        state.counters["ours_ms_" + n] = mine * 1000.0;
        state.counters["fluidsynth_ms_" + n] = standalone * 1000.0;
    }
    state.counters["ours_median_ms"] = median(ours);
    state.counters["fluidsynth_median_ms"] = median(theirs);
    state.counters["ratio_median"] = median(ratios);
}
BENCHMARK(BM_SoundSwitchToFirstNote)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SoundOff(benchmark::State& state) {
    for (auto _ : state) {
        SoundService sound;
        waitFor([&] { return sound.state() == SoundService::State::Off; });
        state.counters["cpu_percent"] = cpuPercentOver(::getpid(), spanSeconds());
    }
}
BENCHMARK(BM_SoundOff)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoundOnAndSilent(benchmark::State& state) {
    for (auto _ : state) {
        compareInRounds(state, Playing::Nothing);
    }
}
BENCHMARK(BM_SoundOnAndSilent)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoundOneHeldNote(benchmark::State& state) {
    for (auto _ : state) {
        compareInRounds(state, Playing::OneHeldNote);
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
