// What the main window costs the machine while someone plays it, measured from outside the
// way a user runs it: the window runs in a process of its own (this program started again
// with --window-process), on a real X server (QT_QPA_PLATFORM=xcb, driven by xdotool, i.e.
// XTest clicks and drags) or offscreen (the window clicks itself through QTest), sending to
// a JACK MIDI input in this process. CPU time is read from /proc for every thread of the
// window process and of the X server. When VMPK is installed it runs beside the window under
// the same X server and JACK server and is driven the same way, and the ratio is reported.
//
// Run through bench/real-window.sh, which starts Xvfb, a window manager and a JACK server and
// installs what the run needs; figures are counters, nothing fails on a time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RunBenchmarks.h"
#include "midi/PrivateJackServer.h"
#include "ui_real_window_probe.h"
#include "ui_real_window_process.h"

namespace velqora::bench {
namespace {

enum Platform { Xcb, Offscreen };
const char* platformName(int platform) { return platform == Xcb ? "xcb" : "offscreen"; }

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::vector<int> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<int> out;
    long long value = 0;
    while (in >> value) {
        out.push_back(static_cast<int>(value));
    }
    return out;
}

std::vector<long long> bigNumbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<long long> out;
    long long value = 0;
    while (in >> value) {
        out.push_back(value);
    }
    return out;
}

// CPU of a process and of the X server over a span of wall time.
class Span {
  public:
    Span(pid_t subject, pid_t xserver) : subject_(subject), xserver_(xserver) {
        subjectStart_ = ProcessProbe::cpuNanoseconds(subject_);
        xStart_ = xserver_ > 0 ? ProcessProbe::cpuNanoseconds(xserver_) : 0;
        wallStart_ = monotonicNanoseconds();
    }
    void end() {
        wall_ = static_cast<double>(monotonicNanoseconds() - wallStart_) / 1e9;
        subject_cpu_ = static_cast<double>(ProcessProbe::cpuNanoseconds(subject_) - subjectStart_) / 1e9;
        x_cpu_ =
            xserver_ > 0 ? static_cast<double>(ProcessProbe::cpuNanoseconds(xserver_) - xStart_) / 1e9 : 0;
    }
    double wall() const { return wall_; }
    double cpu() const { return subject_cpu_; }
    double xCpu() const { return x_cpu_; }

  private:
    pid_t subject_;
    pid_t xserver_;
    long long subjectStart_ = 0;
    long long xStart_ = 0;
    long long wallStart_ = 0;
    double wall_ = 0;
    double subject_cpu_ = 0;
    double x_cpu_ = 0;
};

struct Rig {
    std::string self;
    std::string server;
    std::unique_ptr<test::PrivateJackServer> ownServer;
    std::unique_ptr<TimedJackReceiver> receiver;
    pid_t xserver = -1;
    bool haveDisplay = false;
    bool haveXdotool = false;
    bool haveVmpk = false;
    std::map<std::pair<int, bool>, std::unique_ptr<ChildProcess>> windows;
    std::unique_ptr<ChildProcess> vmpk;
    std::filesystem::path vmpkHome;
    int vmpkX = 0;
    int vmpkY = 0;
    int vmpkWidth = 0;
    int spanSeconds = 30;
};
Rig rig;

bool executable(const std::string& name) { return !runToEnd({"sh", "-c", "command -v " + name}).empty(); }

std::unique_ptr<ChildProcess> startWindow(int platform, bool jack) {
    auto window = std::make_unique<ChildProcess>(
        std::vector<std::string>{rig.self, "--window-process", rig.receiver->portName()},
        std::vector<std::string>{
            std::string("QT_QPA_PLATFORM=") + platformName(platform), "JACK_NO_START_SERVER=1",
            "JACK_DEFAULT_SERVER=" + (jack ? rig.server : std::string("velqora-bench-no-server"))});
    if (window->ask("", 60000) != "ready") {
        return nullptr;
    }
    window->ask("select");
    return window;
}

// The window process for a platform and JACK state, started on first use and kept.
ChildProcess* window(benchmark::State& state, int platform, bool jack = true) {
    if (platform == Xcb && (!rig.haveDisplay || !rig.haveXdotool)) {
        state.SkipWithError("skipped: no X display (DISPLAY) or no xdotool; run bench/real-window.sh");
        return nullptr;
    }
    auto& slot = rig.windows[{platform, jack}];
    if (!slot || !slot->running()) {
        slot = startWindow(platform, jack);
    }
    if (!slot) {
        state.SkipWithError("skipped: the window process did not start");
    }
    return slot.get();
}

// VMPK under the same X server, its window found and moved below ours.
ChildProcess* vmpk() {
    if (!rig.haveVmpk || !rig.haveDisplay || !rig.haveXdotool) {
        return nullptr;
    }
    if (rig.vmpk && rig.vmpk->running()) {
        return rig.vmpk.get();
    }
    rig.vmpkHome =
        std::filesystem::temp_directory_path() / ("velqora-bench-vmpk-" + std::to_string(getpid()));
    std::filesystem::create_directories(rig.vmpkHome);
    rig.vmpk = std::make_unique<ChildProcess>(
        std::vector<std::string>{"vmpk"},
        std::vector<std::string>{"HOME=" + rig.vmpkHome.string(), "QT_QPA_PLATFORM=xcb",
                                 "JACK_NO_START_SERVER=1", "JACK_DEFAULT_SERVER=" + rig.server});
    const std::string pid = std::to_string(rig.vmpk->pid());
    const std::string windowId =
        runToEnd({"sh", "-c", "timeout 20 xdotool search --sync --onlyvisible --pid " + pid + " | head -n1"});
    if (windowId.empty()) {
        rig.vmpk.reset();
        return nullptr;
    }
    const std::string id = windowId.substr(0, windowId.find('\n'));
    runToEnd({"xdotool", "windowmove", "--sync", id, "0", "860"});
    pause(1500);
    // The client window's absolute position, as xwininfo gives it: under openbox, xdotool's
    // getwindowgeometry puts it 20 px lower than it is, and a drag there misses the bender.
    const std::string geometry = runToEnd({"xwininfo", "-id", id});
    std::istringstream lines(geometry);
    std::string line;
    const auto valueAfter = [&line](const char* label) {
        const std::size_t at = line.find(label);
        return at == std::string::npos
                   ? std::optional<int>()
                   : std::optional<int>(std::atoi(line.c_str() + at + std::strlen(label)));
    };
    while (std::getline(lines, line)) {
        if (const auto x = valueAfter("Absolute upper-left X:")) {
            rig.vmpkX = *x;
        } else if (const auto y = valueAfter("Absolute upper-left Y:")) {
            rig.vmpkY = *y;
        } else if (const auto width = valueAfter("Width:")) {
            rig.vmpkWidth = *width;
        }
    }
    return rig.vmpk.get();
}

// Points in VMPK's window (fresh settings, Debian's vmpk 0.8), from its client window's
// top left: two white keys, the second two keys up from the first, in the keyboard and
// the pitch bender's handle in its toolbar. The bender ends its toolbar, so its handle (at
// rest in the middle) lies a fixed distance from the window's right edge, however wide the
// toolbar's fonts make the window: a press beside the handle moves nothing when dragged.
struct VmpkPoints {
    static constexpr int keyAX = 300, keyBX = 340, keyY = 166;
    static constexpr int benderFromRight = 68, benderY = 82, benderSwing = 30;
};

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    runToEnd(arguments);
}

// `count` clicks, `intervalMs` apart, alternating between two points.
void xClicks(int ax, int ay, int bx, int by, int count, int intervalMs) {
    std::vector<std::string> script;
    const std::string pauseText = std::to_string(intervalMs / 1000.0);
    for (int i = 0; i < count; ++i) {
        // mousedown and mouseup: xdotool's click waits another 100 ms after each click.
        script.insert(script.end(), {"mousemove", std::to_string(i % 2 == 0 ? ax : bx),
                                     std::to_string(i % 2 == 0 ? ay : by), "mousedown", "1", "mouseup", "1",
                                     "sleep", pauseText});
    }
    xdotool(script);
}

void xDrag(int x, int y, int amplitude, int moves, double intervalMs) {
    std::vector<std::string> script = {"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"};
    const std::string pauseText = std::to_string(intervalMs / 1000.0);
    for (int i = 1; i <= moves; ++i) {
        script.insert(script.end(), {"sleep", pauseText, "mousemove",
                                     std::to_string(x + triangle(i, amplitude)), std::to_string(y)});
    }
    script.insert(script.end(), {"mouseup", "1"});
    xdotool(script);
}

constexpr int clicks = 100;
constexpr int clickIntervalMs = 100;
constexpr int dragMoves = 960;
constexpr double dragIntervalMs = 1000.0 / 96.0;
constexpr int easeTailMs = 300;  // lets the last click's ease-out finish inside the span

// CPU per click of `ours` (and of the X server), and on the X server the same clicks on two
// of VMPK's keys beside it: its cost per click and the ratios of ours to it.
void countPerClick(benchmark::State& state, const Span& ours, int platform) {
    state.counters["ms_per_click"] = 1000.0 * ours.cpu() / clicks;
    if (platform != Xcb) {
        return;
    }
    state.counters["x_ms_per_click"] = 1000.0 * ours.xCpu() / clicks;
    ChildProcess* peer = vmpk();
    if (peer == nullptr) {
        return;
    }
    pause(500);
    Span peerSpan(peer->pid(), rig.xserver);
    xClicks(rig.vmpkX + VmpkPoints::keyAX, rig.vmpkY + VmpkPoints::keyY, rig.vmpkX + VmpkPoints::keyBX,
            rig.vmpkY + VmpkPoints::keyY, clicks, clickIntervalMs);
    pause(easeTailMs);
    peerSpan.end();
    state.counters["vmpk_ms_per_click"] = 1000.0 * peerSpan.cpu() / clicks;
    state.counters["vmpk_x_ms_per_click"] = 1000.0 * peerSpan.xCpu() / clicks;
    state.counters["ratio"] = ours.cpu() / std::max(peerSpan.cpu(), 1e-9);
    state.counters["ratio_with_x"] =
        (ours.cpu() + ours.xCpu()) / std::max(peerSpan.cpu() + peerSpan.xCpu(), 1e-9);
}

// The CPU of the window (and of the X server) while `drive` runs its clicks, with the support
// button out of view and the last click's ease-out inside the span; the span is the
// iteration's time.
Span clickSpan(benchmark::State& state, ChildProcess& app, int platform, const std::function<void()>& drive) {
    app.ask("support out");
    pause(500);
    Span span(app.pid(), platform == Xcb ? rig.xserver : -1);
    drive();
    pause(easeTailMs);
    span.end();
    state.SetIterationTime(span.wall());
    return span;
}

// Cost per click: 100 clicks on alternating keys (C and E) over 10 s, each easing the focus
// out of one key and into the other.
void BM_KeyClicks(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    ChildProcess* app = window(state, platform);
    if (app == nullptr) {
        return;
    }
    for (auto _ : state) {
        const Span span = clickSpan(state, *app, platform, [&] {
            if (platform == Xcb) {
                const auto a = numbers(app->ask("key 0"));
                const auto b = numbers(app->ask("key 4"));
                xClicks(a.at(0), a.at(1), b.at(0), b.at(1), clicks, clickIntervalMs);
            } else {
                app->ask("clicks " + std::to_string(clicks) + " " + std::to_string(clickIntervalMs), 120000);
            }
        });
        const auto taps = bigNumbers(app->ask("taps"));
        state.counters["clicks_seen"] = static_cast<double>(taps.size());
        state.counters["cpu_percent"] = 100.0 * span.cpu() / span.wall();
        countPerClick(state, span, platform);
    }
}
BENCHMARK(BM_KeyClicks)
    ->ArgName("platform")
    ->Arg(Xcb)
    ->Arg(Offscreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// What the frames of 100 clicks cost when drawing them costs nothing but copies: the window
// process repaints the same two keys' rectangles for the same 0.12 s per click, from a still
// picture and without input or MIDI, in the clicks' own window (a second window would lie
// over it and take the drags that follow; nothing is sent, so its JACK client is out of the
// cycles). Below this no drawing of the keyboard can go while every click eases two keys;
// VMPK's clicks beside it.
void BM_CopyOnlyFrames(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    ChildProcess* app = window(state, platform);
    if (app == nullptr) {
        return;
    }
    for (auto _ : state) {
        const Span span = clickSpan(state, *app, platform, [&] {
            app->ask("copy-frames " + std::to_string(clicks) + " " + std::to_string(clickIntervalMs), 120000);
        });
        countPerClick(state, span, platform);
    }
}
BENCHMARK(BM_CopyOnlyFrames)
    ->ArgName("platform")
    ->Arg(Xcb)
    ->Arg(Offscreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Cost per second of a slider drag at about 96 moves a second: the note editor's slider
// (slider 0) or a slider of the tuning panel (slider 1); VMPK's pitch bender beside it.
void BM_SliderDrag(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    const std::string name = state.range(1) == 0 ? "noteEditorSlider" : "tuningSlider4";
    ChildProcess* app = window(state, platform);
    if (app == nullptr) {
        return;
    }
    for (auto _ : state) {
        const auto geometry = numbers(app->ask("slider " + name));
        if (geometry.size() < 8) {
            state.SkipWithError("skipped: slider not found");
            return;
        }
        pause(500);
        app->ask("paints");
        Span span(app->pid(), platform == Xcb ? rig.xserver : -1);
        if (platform == Xcb) {
            xDrag(geometry[0] + geometry[2] / 2, geometry[1] + geometry[3] / 2, geometry[6] / 3, dragMoves,
                  dragIntervalMs);
        } else {
            app->ask("drag " + name + " " + std::to_string(dragMoves) + " " +
                         std::to_string(static_cast<int>(dragIntervalMs)),
                     120000);
        }
        pause(easeTailMs);
        span.end();
        state.SetIterationTime(span.wall());
        // What the drag repainted: pixels in all, then per widget class (events:pixels).
        const std::string painted = app->ask("paints");
        std::fprintf(stderr, "%s painted: %s\n", name.c_str(), painted.c_str());
        state.counters["painted_px_per_move"] = static_cast<double>(std::atoll(painted.c_str())) / dragMoves;
        app->ask("close-editor");
        app->ask("support out");
        state.counters["moves_per_s"] = dragMoves / span.wall();
        state.counters["cpu_percent"] = 100.0 * span.cpu() / span.wall();
        if (platform == Xcb) {
            state.counters["x_percent"] = 100.0 * span.xCpu() / span.wall();
        }
        if (ChildProcess* peer = platform == Xcb ? vmpk() : nullptr) {
            pause(500);
            Span peerSpan(peer->pid(), rig.xserver);
            xDrag(rig.vmpkX + rig.vmpkWidth - VmpkPoints::benderFromRight, rig.vmpkY + VmpkPoints::benderY,
                  VmpkPoints::benderSwing, dragMoves, dragIntervalMs);
            pause(easeTailMs);
            peerSpan.end();
            state.counters["vmpk_cpu_percent"] = 100.0 * peerSpan.cpu() / peerSpan.wall();
            state.counters["vmpk_x_percent"] = 100.0 * peerSpan.xCpu() / peerSpan.wall();
            const double ours = span.cpu() / span.wall();
            const double theirs = std::max(peerSpan.cpu() / peerSpan.wall(), 1e-9);
            state.counters["ratio"] = ours / theirs;
            state.counters["ratio_with_x"] =
                (span.cpu() + span.xCpu()) / span.wall() /
                std::max((peerSpan.cpu() + peerSpan.xCpu()) / peerSpan.wall(), 1e-9);
        }
    }
}
BENCHMARK(BM_SliderDrag)
    ->ArgNames({"platform", "slider"})
    ->ArgsProduct({{Xcb, Offscreen}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

enum IdleState { SupportOut, SupportIn, Covered, Minimised, Hidden };

// Idle CPU over 30 s (VELQORA_IDLE_SECONDS) with nothing touched, in five states, with and
// without a JACK server; VMPK's idle CPU over the same span beside it.
void BM_Idle(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    const bool jack = state.range(1) != 0;
    const auto idle = static_cast<IdleState>(state.range(2));
    ChildProcess* app = window(state, platform, jack);
    if (app == nullptr) {
        return;
    }
    app->ask("state normal");
    app->ask(idle == SupportIn ? "support in" : "support out");
    if (idle == Covered) {
        app->ask("state covered");
    } else if (idle == Minimised) {
        app->ask("state minimised");
    } else if (idle == Hidden) {
        app->ask("state hidden");
    }
    const auto animating = numbers(app->ask("animating"));
    pause(1000);
    ChildProcess* peer = platform == Xcb ? vmpk() : nullptr;
    for (auto _ : state) {
        Span span(app->pid(), platform == Xcb ? rig.xserver : -1);
        std::optional<Span> peerSpan;
        if (peer != nullptr) {
            peerSpan.emplace(peer->pid(), -1);
        }
        pause(rig.spanSeconds * 1000);
        span.end();
        state.SetIterationTime(span.wall());
        state.counters["cpu_percent"] = 100.0 * span.cpu() / span.wall();
        if (platform == Xcb) {
            state.counters["x_percent"] = 100.0 * span.xCpu() / span.wall();
        }
        if (peerSpan) {
            peerSpan->end();
            state.counters["vmpk_cpu_percent"] = 100.0 * peerSpan->cpu() / peerSpan->wall();
        }
    }
    state.counters["animating"] = animating.empty() ? -1 : animating[0];
    app->ask("state normal");
    app->ask("support out");
}
BENCHMARK(BM_Idle)
    ->ArgNames({"platform", "jack", "state"})
    ->ArgsProduct({{Xcb, Offscreen}, {1, 0}, {SupportOut, SupportIn, Covered, Minimised, Hidden}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// From the release of a click to the first byte at the receiver, for the first click after
// the window starts and for the twenty after it, in JACK periods; a fresh window each time.
void BM_FirstClick(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    if (platform == Xcb && (!rig.haveDisplay || !rig.haveXdotool)) {
        state.SkipWithError("skipped: no X display (DISPLAY) or no xdotool; run bench/real-window.sh");
        return;
    }
    const double period = rig.receiver->periodMilliseconds();
    for (auto _ : state) {
        auto app = startWindow(platform, true);
        if (!app) {
            state.SkipWithError("skipped: the window process did not start");
            return;
        }
        pause(1000);
        rig.receiver->take();
        app->ask("taps");
        std::vector<double> latencies;
        int lost = 0;
        for (int i = 0; i < 21; ++i) {
            const int note = i % 2 == 0 ? 4 : 0;
            if (platform == Xcb) {
                const auto point = numbers(app->ask("key " + std::to_string(note)));
                xdotool({"mousemove", std::to_string(point.at(0)), std::to_string(point.at(1)), "mousedown",
                         "1", "mouseup", "1"});
            } else {
                app->ask("clicks 1 0");
            }
            const bool arrived = rig.receiver->waitFor(1, 2000);
            const auto taps = bigNumbers(app->ask("taps"));
            const auto arrivals = rig.receiver->take();
            if (!arrived || taps.empty() || arrivals.empty()) {
                ++lost;
            } else {
                latencies.push_back(static_cast<double>(arrivals.front().nanoseconds - taps.front()) / 1e6);
            }
            pause(150);
        }
        state.SetIterationTime(1);
        state.counters["lost"] = lost;
        state.counters["period_ms"] = period;
        if (latencies.empty()) {
            continue;
        }
        state.counters["first_ms"] = latencies.front();
        state.counters["first_periods"] = latencies.front() / period;
        std::vector<double> later(latencies.begin() + 1, latencies.end());
        if (!later.empty()) {
            std::sort(later.begin(), later.end());
            state.counters["later_median_ms"] = later[later.size() / 2];
            state.counters["later_max_periods"] = later.back() / period;
        }
    }
}
BENCHMARK(BM_FirstClick)
    ->ArgName("platform")
    ->Arg(Xcb)
    ->Arg(Offscreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A click after a quiet spell of 5 s: from the release to the first byte at the receiver, with
// the button held `hold_ms` (0: pressed and released at once, as xdotool does; 80: about as
// long as a hand holds it). One window; xcb only.
void BM_ClickAfterIdle(benchmark::State& state) {
    const int holdMs = static_cast<int>(state.range(0));
    if (!rig.haveDisplay || !rig.haveXdotool) {
        state.SkipWithError("skipped: no X display (DISPLAY) or no xdotool; run bench/real-window.sh");
        return;
    }
    const double period = rig.receiver->periodMilliseconds();
    auto app = startWindow(Xcb, true);
    if (!app) {
        state.SkipWithError("skipped: the window process did not start");
        return;
    }
    const auto point = numbers(app->ask("key 4"));
    xdotool({"mousemove", std::to_string(point.at(0)), std::to_string(point.at(1))});
    rig.receiver->take();
    app->ask("taps");
    std::vector<double> latencies;
    int lost = 0;
    for (auto _ : state) {
        pause(5000);
        xdotool({"mousedown", "1", "sleep", std::to_string(holdMs / 1000.0), "mouseup", "1"});
        const bool arrived = rig.receiver->waitFor(1, 2000);
        const auto taps = bigNumbers(app->ask("taps"));
        const auto arrivals = rig.receiver->take();
        if (!arrived || taps.empty() || arrivals.empty()) {
            ++lost;
            state.SetIterationTime(1);
            continue;
        }
        const double ms = static_cast<double>(arrivals.front().nanoseconds - taps.front()) / 1e6;
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["lost"] = lost;
    state.counters["period_ms"] = period;
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        state.counters["median_ms"] = latencies[latencies.size() / 2];
        state.counters["median_periods"] = latencies[latencies.size() / 2] / period;
        state.counters["max_periods"] = latencies.back() / period;
    }
}
BENCHMARK(BM_ClickAfterIdle)
    ->ArgName("hold_ms")
    ->Arg(0)
    ->Arg(80)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The resident set of the window processes used so far, split into the program's own memory
// (RssAnon + RssFile) and the JACK server's shared memory mapped into it (RssShmem).
void BM_Memory(benchmark::State& state) {
    const int platform = static_cast<int>(state.range(0));
    const bool jack = state.range(1) != 0;
    ChildProcess* app = window(state, platform, jack);
    if (app == nullptr) {
        return;
    }
    for (auto _ : state) {
        state.SetIterationTime(1);
    }
    auto memory = ProcessProbe::memoryKiB(app->pid());
    state.counters["own_MiB"] = static_cast<double>(memory["RssAnon"] + memory["RssFile"]) / 1024.0;
    state.counters["anon_MiB"] = static_cast<double>(memory["RssAnon"]) / 1024.0;
    state.counters["file_MiB"] = static_cast<double>(memory["RssFile"]) / 1024.0;
    state.counters["shmem_MiB"] = static_cast<double>(memory["RssShmem"]) / 1024.0;
    state.counters["peak_MiB"] = static_cast<double>(memory["VmHWM"]) / 1024.0;
    if (ChildProcess* peer = platform == Xcb && jack ? vmpk() : nullptr) {
        auto theirs = ProcessProbe::memoryKiB(peer->pid());
        state.counters["vmpk_own_MiB"] = static_cast<double>(theirs["RssAnon"] + theirs["RssFile"]) / 1024.0;
        state.counters["vmpk_shmem_MiB"] = static_cast<double>(theirs["RssShmem"]) / 1024.0;
    }
}
BENCHMARK(BM_Memory)
    ->ArgNames({"platform", "jack"})
    ->ArgsProduct({{Xcb, Offscreen}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

pid_t xserverPid() {
    if (const char* given = std::getenv("VELQORA_BENCH_XSERVER_PID")) {
        return std::atoi(given);
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] != ':') {
        return -1;
    }
    std::ifstream lock("/tmp/.X" + std::string(display + 1, std::strcspn(display + 1, ".")) + "-lock");
    int pid = -1;
    lock >> pid;
    return pid;
}

}  // namespace
}  // namespace velqora::bench

int main(int argc, char* argv[]) {
    using namespace velqora::bench;
    if (argc >= 3 && std::string(argv[1]) == "--window-process") {
        return runWindowProcess(argc, argv, argv[2]);
    }
    rig.self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (const int seconds =
            std::atoi(std::getenv("VELQORA_IDLE_SECONDS") ? std::getenv("VELQORA_IDLE_SECONDS") : "0");
        seconds > 0) {
        rig.spanSeconds = seconds;
    }
    setenv("JACK_NO_START_SERVER", "1", 1);
    if (const char* given = std::getenv("JACK_DEFAULT_SERVER"); given != nullptr && given[0] != '\0') {
        rig.server = given;
    } else {
        rig.ownServer =
            std::make_unique<velqora::test::PrivateJackServer>("velqora-bench-" + std::to_string(getpid()));
        if (!rig.ownServer->start()) {
            std::fprintf(stderr, "skipped: no JACK server could be started\n");
            return 0;
        }
        rig.server = rig.ownServer->name();
        setenv("JACK_DEFAULT_SERVER", rig.server.c_str(), 1);
    }
    rig.receiver = std::make_unique<TimedJackReceiver>("velqora-bench-receiver");
    if (!rig.receiver->isOpen()) {
        std::fprintf(stderr, "skipped: no JACK receiver on server %s\n", rig.server.c_str());
        return 0;
    }
    rig.haveDisplay = std::getenv("DISPLAY") != nullptr;
    rig.haveXdotool = executable("xdotool");
    rig.haveVmpk = executable("vmpk");
    rig.xserver = xserverPid();
    benchmark::AddCustomContext("jack_server", rig.server);
    benchmark::AddCustomContext("jack_period_ms", std::to_string(rig.receiver->periodMilliseconds()));
    benchmark::AddCustomContext("vmpk", rig.haveVmpk ? "beside" : "not installed");
    std::ifstream loadavg("/proc/loadavg");
    std::string load;
    std::getline(loadavg, load);
    benchmark::AddCustomContext("load_average_at_start", load);
    const int result = velqora::bench::runBenchmarks(argc, argv);
    rig.windows.clear();
    rig.vmpk.reset();
    if (!rig.vmpkHome.empty()) {
        std::filesystem::remove_all(rig.vmpkHome);
    }
    rig.receiver.reset();
    return result;
}
