// Idle cost of the whole main window: shown, nothing touched, the support button's drift
// running. Measures process CPU time (getrusage) over a wall-clock span and the peak
// resident memory, then does the same with the window minimised, where nothing should run.
//
//   velqora_bench_idle [seconds]      (default 10; offscreen unless QT_QPA_PLATFORM is set)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"
#include "ui/MainWindowView.h"
#include "ui/SupportButton.h"
#include "ui/WindowAppearance.h"

using namespace velqora;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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

struct Span {
    double cpuPercent;
    double framesPerSecond;
};

Span measure(int milliseconds, PaintCounter& counter) {
    counter.frames = 0;
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    runFor(milliseconds);
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return {100.0 * (cpuSeconds() - cpuBefore) / elapsed, counter.frames / elapsed};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QApplication application(argc, argv);
    applyWindowAppearance();
    QTemporaryDir data;
    if (!data.isValid()) {
        return 1;
    }
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };

    MainWindowView view(environment);
    view.resize(1090, 755);
    view.show();
    auto* support = view.findChild<SupportButton*>();
    if (support == nullptr) {
        return 1;
    }
    PaintCounter counter;
    support->installEventFilter(&counter);
    runFor(1000);  // first layout and paint, files read

    // At the default size the actions row lies below the fold; scrolled into view, the
    // button repaints its drift.
    const Span belowFold = measure(seconds * 1000, counter);
    view.scrollArea()->ensureWidgetVisible(support);
    runFor(200);
    const Span shown = measure(seconds * 1000, counter);
    const bool animating = support->isAnimating();
    view.showMinimized();
    const Span minimised = measure(seconds * 1000, counter);
    const bool animatingMinimised = support->isAnimating();

    std::printf("platform                       %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("span                           %d s each\n", seconds);
    std::printf("shown, button below the fold  %.2f %% of one core, %.1f support frames/s\n",
                belowFold.cpuPercent, belowFold.framesPerSecond);
    std::printf("shown, button in view         %.2f %% of one core, %.1f support frames/s (animating: %s)\n",
                shown.cpuPercent, shown.framesPerSecond, animating ? "yes" : "no");
    std::printf("minimised                      %.2f %% of one core, %.1f support frames/s (animating: %s)\n",
                minimised.cpuPercent, minimised.framesPerSecond, animatingMinimised ? "yes" : "no");
    std::printf("peak resident                  %.1f MiB\n", peakResidentMiB());
    return 0;
}
