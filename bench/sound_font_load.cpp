// A large soundfont loaded as the sound loads it: FluidR3 (148 MB, fluid-soundfont-gm), each
// load in a fresh child process so that nothing of an earlier one is in memory.
//
// first_note_ms: from the synthesizer made (settings, soundfont) to the first audible sample of
// a note of the program chosen (Sitar), rendered by the synthesizer itself: what the switch
// waits for before "Loading sound…" goes and a press can be heard, less the audio output's own
// start. rss_mb: how much the process's resident memory grew from before the load to after that
// note. Two ways: the program's own synthesizer (its samples loaded as presets are played), and
// the same synthesizer reading every sample of the file at load, as it did before.
//
//   velqora_bench_sound_font            (VELQORA_BENCH_SOUNDFONT names another soundfont)
#include <benchmark/benchmark.h>
#include <fluidsynth.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RunBenchmarks.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundSynth.h"

namespace velqora {
namespace {

constexpr double rate = 48000.0;
constexpr int block = 64;

std::string soundFont() {
    const char* chosen = std::getenv("VELQORA_BENCH_SOUNDFONT");
    return chosen != nullptr && *chosen != '\0' ? chosen : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Renders blocks until one holds an audible sample; false after five seconds of sound.
template <typename Render>
bool renderUntilHeard(Render render) {
    std::vector<float> left(block);
    std::vector<float> right(block);
    for (int done = 0; done < static_cast<int>(rate) * 5; done += block) {
        render(left.data(), right.data());
        for (const float sample : left) {
            if (std::abs(sample) > 0.001f) {
                return true;
            }
        }
    }
    return false;
}

struct Load {
    double firstNoteMs = 0.0;
    double residentGrowthMb = 0.0;
};

// One load in this process: the program's synthesizer, or the library's with every sample read.
Load loadOnce(bool everySample) {
    const int program = soundPrograms()[static_cast<std::size_t>(soundProgramIndex("Sitar"))].program;
    silenceSoundLibrary();
    const double before = residentMegabytes();
    const auto start = std::chrono::steady_clock::now();
    bool heard = false;
    if (everySample) {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
        fluid_synth_t* synth = new_fluid_synth(settings);
        fluid_synth_sfload(synth, soundFont().c_str(), 1);
        fluid_synth_program_change(synth, 0, program);
        fluid_synth_noteon(synth, 0, 69, 100);
        heard = renderUntilHeard(
            [&](float* l, float* r) { fluid_synth_write_float(synth, block, l, 0, 1, r, 0, 1); });
        Load load{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                  residentMegabytes() - before};
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return heard ? load : Load{-1.0, 0.0};
    }
    SoundSynth synth(rate, soundFont());
    synth.setProgram(program, KeyDetune{});
    synth.noteOn(69, 100);
    heard = renderUntilHeard([&](float* l, float* r) { synth.render(l, r, block); });
    const Load load{
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        residentMegabytes() - before};
    return heard && synth.isReady() ? load : Load{-1.0, 0.0};
}

// The same load in a child process of its own, its figures handed back through a pipe.
Load loadInChild(bool everySample) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {-1.0, 0.0};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const Load load = loadOnce(everySample);
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &load, sizeof load);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Load load{-1.0, 0.0};
    if (::read(pipeEnds[0], &load, sizeof load) != sizeof load) {
        load = {-1.0, 0.0};
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return load;
}

void load(benchmark::State& state, bool everySample) {
    if (::access(soundFont().c_str(), R_OK) != 0) {
        state.SkipWithError(("skipped: " + soundFont() + " is not installed (fluid-soundfont-gm)").c_str());
        return;
    }
    std::vector<double> times;
    std::vector<double> memory;
    for (auto _ : state) {
        const Load once = loadInChild(everySample);
        if (once.firstNoteMs < 0.0) {
            state.SkipWithError("the note was not heard");
            return;
        }
        times.push_back(once.firstNoteMs);
        memory.push_back(once.residentGrowthMb);
    }
    std::sort(times.begin(), times.end());
    std::sort(memory.begin(), memory.end());
    state.counters["first_note_ms"] = times[times.size() / 2];
    state.counters["rss_mb"] = memory[memory.size() / 2];
}

BENCHMARK_CAPTURE(load, samples_as_played, false)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, every_sample_at_load, true)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velqora

int main(int argc, char** argv) { return velqora::bench::runBenchmarks(argc, argv); }
