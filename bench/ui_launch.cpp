// How soon a window shows its content after launch, measured from outside on a real X server
// the way a user starts the program: the program (build/velqora, which replaces itself with
// the window program) is started with a fresh configuration folder, and this process watches
// the screen through Xlib, reading a few pixels of the program's window every millisecond,
// until the main content is drawn there. VMPK, started the same way, is timed beside it in the
// same runs, the two taking turns. Figures are medians of the runs; nothing fails on a time.
//
// Run through bench/real-window.sh with BENCH_PROGRAM=velqora_bench_launch (a real X server,
// a window manager and a JACK server).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "RunBenchmarks.h"
#include "model/PresetJson.h"
#include "model/SessionFile.h"
#include "model/TuningFiles.h"
#include "ui_real_window_probe.h"

// After Qt's headers (through the model's), whose names Xlib's macros would break.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

namespace velqora::bench {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int red = 0, green = 0, blue = 0;
    int brightness() const { return (red + green + blue) / 3; }
};

// The X server as a watcher sees it: which top-level window a process has, and what a pixel
// of it shows. X errors (a window gone between two requests) are ignored.
class ScreenWatch {
  public:
    ScreenWatch() : display_(XOpenDisplay(nullptr)) {
        if (display_ != nullptr) {
            XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
            clientList_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
            wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        }
    }
    ~ScreenWatch() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // The managed window of `pid`, or 0 while it has none.
    Window windowOf(pid_t pid) {
        std::vector<Window> windows = property(DefaultRootWindow(display_), clientList_, XA_WINDOW);
        for (const Window window : windows) {
            const std::vector<Window> pids = property(window, wmPid_, XA_CARDINAL);
            if (!pids.empty() && static_cast<pid_t>(pids.front()) == pid) {
                return window;
            }
        }
        return 0;
    }

    // A pixel of `window` (its own coordinates), or nothing while it cannot be read.
    std::optional<Rgb> pixel(Window window, int x, int y) {
        XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return Rgb{static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                   static_cast<int>(value & 0xFF)};
    }

  private:
    std::vector<Window> property(Window window, Atom name, Atom type) {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<Window> out;
        if (XGetWindowProperty(display_, window, name, 0, 4096, False, type, &actualType, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            if (format == 32) {
                const auto* values = reinterpret_cast<const unsigned long*>(data);
                out.assign(values, values + count);
            }
            XFree(data);
        }
        return out;
    }

    Display* display_;
    Atom clientList_ = 0;
    Atom wmPid_ = 0;
};

// What a program's window shows, told by pixels in its own coordinates.
struct Looks {
    // The main content is on screen.
    std::function<bool(ScreenWatch&, Window)> content;
    // The splash is on screen (programs without one: never).
    std::function<bool(ScreenWatch&, Window)> splash;
};

bool bright(const std::optional<Rgb>& pixel) { return pixel && pixel->brightness() > 180; }
bool black(const std::optional<Rgb>& pixel) { return pixel && pixel->brightness() < 4; }

// Ours at the default size (1090 × 755): the main content's background in the top left
// corner (the splash is black there) and the C key, white, low enough in the key to be in it
// whether or not the header has its language row; the splash's picture has a white key where
// the main content's keyboard card is dark.
Looks ourLooks() {
    return {[](ScreenWatch& screen, Window window) {
                const auto corner = screen.pixel(window, 5, 5);
                return corner && !black(corner) && corner->blue > corner->red &&
                       bright(screen.pixel(window, 62, 330));
            },
            [](ScreenWatch& screen, Window window) {
                return black(screen.pixel(window, 5, 5)) && bright(screen.pixel(window, 359, 322));
            }};
}

// VMPK with fresh settings: two of its white keys (the points the window benchmark clicks).
Looks vmpkLooks() {
    return {[](ScreenWatch& screen, Window window) {
                return bright(screen.pixel(window, 300, 166)) && bright(screen.pixel(window, 340, 166));
            },
            [](ScreenWatch&, Window) { return false; }};
}

struct Launch {
    // The tuning's first offset in the session the program left, when it left one.
    std::optional<int> firstCents;
    double splashMs = -1;   // from the start of the process to the splash on screen
    double clickMs = -1;    // ... to the click on the splash
    double contentMs = -1;  // ... to the main content on screen
};

struct Rig {
    std::string program;  // build/velqora
    std::string xdotool;  // empty when missing
    bool haveVmpk = false;
    int runs = 7;
};
Rig rig;

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

double msSince(long long start) { return static_cast<double>(monotonicNanoseconds() - start) / 1e6; }

// Starts `arguments` with a fresh home, configuration and data folder (`prepare` may fill them
// from the home folder: config/ and data/ in it), and
// watches its window until the content shows, for at most 15 s; with `clickAfterMs` at 0 or
// more, the splash is clicked that long after it showed. The program is ended with SIGTERM
// afterwards.
Launch launch(const std::vector<std::string>& arguments, const Looks& looks, int clickAfterMs,
              const std::function<void(const fs::path& home)>& prepare = {}) {
    const fs::path home = fs::temp_directory_path() / ("velqora-bench-launch-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "config");
    fs::create_directories(home / "data");
    if (prepare) {
        prepare(home);
    }
    ScreenWatch screen;
    Launch result;
    const long long start = monotonicNanoseconds();
    ChildProcess child(arguments, {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                                   "XDG_DATA_HOME=" + (home / "data").string(), "QT_QPA_PLATFORM=xcb"});
    Window window = 0;
    while (msSince(start) < 15000) {
        if (window == 0) {
            window = screen.windowOf(child.pid());
        }
        if (window != 0) {
            if (result.splashMs < 0 && looks.splash(screen, window)) {
                result.splashMs = msSince(start);
            }
            if (result.splashMs >= 0 && result.clickMs < 0 && clickAfterMs >= 0 && !rig.xdotool.empty() &&
                msSince(start) >= result.splashMs + clickAfterMs) {
                result.clickMs = msSince(start);
                // Pressed in the middle of the window; the splash ends on the press.
                runToEnd({rig.xdotool, "mousemove", "--window", std::to_string(window), "545", "377",
                          "mousedown", "1", "mouseup", "1"});
            }
            if (looks.content(screen, window)) {
                result.contentMs = msSince(start);
                break;
            }
        }
        pause(1);
    }
    child.stop();
    const auto session = readSessionFile(sessionFilePath(home / "config" / "Quillarme"));
    if (session.state == FileState::Read) {
        const auto values =
            session.value.value("tuning", nlohmann::json::object()).value("values", nlohmann::json());
        if (values.is_array() && !values.empty() && values.front().is_number_integer()) {
            result.firstCents = values.front().get<int>();
        }
    }
    fs::remove_all(home);
    return result;
}

double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values.size() % 2 == 1 ? values[values.size() / 2]
                                  : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
}

// A home whose session turns the splash off.
void splashOff(const fs::path& home) {
    fs::create_directories(home / "config" / "Quillarme");
    std::ofstream(home / "config" / "Quillarme" / "session.json") << R"({"splash": false})";
}

// ... and whose library holds `count` presets.
std::function<void(const fs::path&)> libraryOf(int count, bool withSplash) {
    return [count, withSplash](const fs::path& home) {
        if (!withSplash) {
            splashOff(home);
        }
        std::vector<TuningPreset> presets;
        presets.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            std::vector<int> cents(12, 0);
            cents[static_cast<std::size_t>(i % 12)] = (i % 199) - 99;
            presets.push_back({newPresetId(), "Preset " + std::to_string(i), "Maqam", i % 12, cents});
        }
        const fs::path folder = home / "data" / "Quillarme";
        fs::create_directories(folder);
        std::ofstream(libraryFilePath(folder), std::ios::binary) << encodeLibrary(presets);
    };
}

// Without the splash; a click on the splash as soon as it shows; a click 300 ms after it
// showed, about as soon as a hand clicks; the splash left to its end.
enum Start { NoSplash, ClickAtOnce, ClickAfter300ms, SplashToItsEnd };

int clickDelayOf(Start start) {
    switch (start) {
        case ClickAtOnce:
            return 0;
        case ClickAfter300ms:
            return 300;
        default:
            return -1;
    }
}

// Launch → content for one way of starting, VMPK beside it in the same runs (turns swap each
// run). The iteration's time is ours.
void BM_LaunchToContent(benchmark::State& state) {
    const auto start = static_cast<Start>(state.range(0));
    if (std::getenv("DISPLAY") == nullptr || !ScreenWatch().isOpen()) {
        state.SkipWithError("skipped: no X display; run bench/real-window.sh");
        return;
    }
    const int runs = start == SplashToItsEnd ? std::max(3, rig.runs / 2) : rig.runs;
    std::vector<double> ours, splash, afterClick, theirs;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            const auto runOurs = [&] {
                const Launch got = launch({rig.program}, ourLooks(), clickDelayOf(start),
                                          start == NoSplash ? std::function<void(const fs::path&)>(splashOff)
                                                            : std::function<void(const fs::path&)>());
                ours.push_back(got.contentMs);
                splash.push_back(got.splashMs);
                if (got.clickMs >= 0 && got.contentMs >= 0) {
                    afterClick.push_back(got.contentMs - got.clickMs);
                }
            };
            const auto runTheirs = [&] {
                if (rig.haveVmpk) {
                    theirs.push_back(launch({"vmpk"}, vmpkLooks(), -1).contentMs);
                }
            };
            if (run % 2 == 0) {
                runOurs();
                runTheirs();
            } else {
                runTheirs();
                runOurs();
            }
            pause(300);
        }
        state.SetIterationTime(std::max(median(ours), 0.0) / 1000.0);
    }
    state.counters["runs"] = runs;
    // Every run's figure, for the spread behind the medians.
    std::string each;
    const auto append = [&each](double ms) {
        char text[24];
        std::snprintf(text, sizeof text, " %.0f", ms);
        each.append(text);
    };
    std::for_each(ours.begin(), ours.end(), append);
    if (!theirs.empty()) {
        each.append(" | VMPK");
        std::for_each(theirs.begin(), theirs.end(), append);
    }
    std::fprintf(stderr, "start %d: ours%s\n", static_cast<int>(start), each.c_str());
    state.counters["content_ms"] = median(ours);
    state.counters["content_seen"] =
        static_cast<double>(std::count_if(ours.begin(), ours.end(), [](double v) { return v >= 0; }));
    if (start != NoSplash) {
        state.counters["splash_ms"] = median(splash);
    }
    if (clickDelayOf(start) >= 0) {
        state.counters["click_to_content_ms"] = median(afterClick);
    }
    if (!theirs.empty()) {
        state.counters["vmpk_content_ms"] = median(theirs);
        state.counters["ratio"] = median(ours) / std::max(median(theirs), 1e-9);
    }
}
BENCHMARK(BM_LaunchToContent)
    ->ArgName("start")
    ->Arg(NoSplash)
    ->Arg(ClickAtOnce)
    ->Arg(ClickAfter300ms)
    ->Arg(SplashToItsEnd)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Launch → content with a library of `presets` presets, with the splash off and with a click
// as soon as the splash shows: what each preset adds to the start (compare the rows). With the
// splash, `splash_ms` shows whether the library holds the splash back.
void BM_LaunchWithLibrary(benchmark::State& state) {
    const int presets = static_cast<int>(state.range(0));
    const bool withSplash = state.range(1) != 0;
    if (std::getenv("DISPLAY") == nullptr || !ScreenWatch().isOpen()) {
        state.SkipWithError("skipped: no X display; run bench/real-window.sh");
        return;
    }
    std::vector<double> ours, splash;
    int libraryTaken = 0;
    for (auto _ : state) {
        for (int run = 0; run < rig.runs; ++run) {
            const Launch got =
                launch({rig.program}, ourLooks(), withSplash ? 0 : -1, libraryOf(presets, withSplash));
            ours.push_back(got.contentMs);
            splash.push_back(got.splashMs);
            // The library's first preset (-99 cents on C) is the tuning the window started with.
            libraryTaken += got.firstCents == -99 ? 1 : 0;
            pause(300);
        }
        state.SetIterationTime(std::max(median(ours), 0.0) / 1000.0);
    }
    state.counters["content_ms"] = median(ours);
    if (presets > 0) {
        state.counters["library_taken"] = libraryTaken;
    }
    if (withSplash) {
        state.counters["splash_ms"] = median(splash);
    }
}
BENCHMARK(BM_LaunchWithLibrary)
    ->ArgNames({"presets", "splash"})
    ->ArgsProduct({{0, 10000, 100000}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velqora::bench

int main(int argc, char* argv[]) {
    using namespace velqora::bench;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // The program under test: beside this benchmark in the build folder, or as given.
    const char* given = std::getenv("VELQORA_LAUNCH_PROGRAM");
    rig.program = given != nullptr && given[0] != '\0' ? given : (self.parent_path() / "velqora").string();
    rig.xdotool = runToEnd({"sh", "-c", "command -v xdotool"});
    rig.xdotool.erase(std::remove(rig.xdotool.begin(), rig.xdotool.end(), '\n'), rig.xdotool.end());
    rig.haveVmpk = !runToEnd({"sh", "-c", "command -v vmpk"}).empty();
    if (const char* runs = std::getenv("VELQORA_LAUNCH_RUNS"); runs != nullptr && std::atoi(runs) > 0) {
        rig.runs = std::atoi(runs);
    }
    benchmark::AddCustomContext("program", rig.program);
    benchmark::AddCustomContext("vmpk", rig.haveVmpk ? "beside" : "not installed");
    std::ifstream loadavg("/proc/loadavg");
    std::string load;
    std::getline(loadavg, load);
    benchmark::AddCustomContext("load_average_at_start", load);
    return runBenchmarks(argc, argv);
}
