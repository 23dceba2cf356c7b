// Idle cost of the whole main window: shown, nothing touched, the support button's drift
// running. Each benchmark leaves the window alone for a wall-clock span (10 s, or
// VELQORA_IDLE_SECONDS) and reports the process CPU time over it (getrusage) as a share of one
// core, the support button's frames per second and the peak resident memory. The states run
// in order: button below the fold, button scrolled into view, window minimised.
//
//   velqora_bench_idle      (offscreen unless QT_QPA_PLATFORM is set)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchProcess.h"
#include "RunBenchmarks.h"
#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/SupportButton.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;

namespace {

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Counts the frames the support button paints.
class PaintCounter : public QObject {
  public:
    int frames = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++frames;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A local loop: QCoreApplication::quit() would close the window as well.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window under measurement, made once in main() and shared by the three states.
struct IdleWindow {
    MainWindowView* view = nullptr;
    SupportButton* support = nullptr;
    PaintCounter counter;
    int spanMilliseconds = 10000;
};
IdleWindow idle;

enum State { BelowFold, InView, Minimised };

void BM_IdleWindow(benchmark::State& state) {
    switch (static_cast<State>(state.range(0))) {
        case BelowFold:
            break;  // the default size scrolls the actions row out of view
        case InView:
            idle.view->scrollArea()->ensureWidgetVisible(idle.support);
            runFor(200);
            break;
        case Minimised:
            idle.view->showMinimized();
            runFor(200);
            break;
    }
    for (auto _ : state) {
        idle.counter.frames = 0;
        QElapsedTimer wall;
        const double cpuBefore = bench::processCpuSeconds();
        wall.start();
        runFor(idle.spanMilliseconds);
        const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * (bench::processCpuSeconds() - cpuBefore) / elapsed;
        state.counters["support_fps"] = idle.counter.frames / elapsed;
    }
    state.counters["animating"] = idle.support->isAnimating() ? 1 : 0;
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_IdleWindow)
    ->ArgName("state")
    ->Arg(BelowFold)
    ->Arg(InView)
    ->Arg(Minimised)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (const int seconds = qEnvironmentVariableIntValue("VELQORA_IDLE_SECONDS"); seconds > 0) {
        idle.spanMilliseconds = seconds * 1000;
    }

    QApplication application(argc, argv);
    applyWindowAppearance();
    QTemporaryDir data;
    if (!data.isValid()) {
        return 1;
    }
    MainWindowView view(bench::windowEnvironmentIn(data));
    view.resize(1090, 755);
    view.show();
    idle.view = &view;
    idle.support = view.findChild<SupportButton*>();
    if (idle.support == nullptr) {
        return 1;
    }
    idle.support->installEventFilter(&idle.counter);
    runFor(1000);  // first layout and paint, files read

    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    return velqora::bench::runBenchmarks(argc, argv);
}
