// What the main window costs to paint at its default size, 1090 × 755: the whole window (every
// panel, the header and the background) rendered into an image with the note editor closed and
// open, and one step of the note editor's slider with the repaint it causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "RunBenchmarks.h"
#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/window/MainWindowView.h"

namespace {

using namespace velqora;

// Counts the paint events of every widget while it lives.
struct PaintCounter : QObject {
    long paints = 0;
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

struct Scene {
    QTemporaryDir data;
    MainWindowView view{environment(data)};
    QImage image;

    static EditorEnvironment environment(const QTemporaryDir& folder) {
        EditorEnvironment result = EditorEnvironment::platformDefault();
        result.dataFolder = folder.path().toStdString();
        result.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
        return result;
    }

    Scene(qreal devicePixelRatio, bool noteEditorOpen) {
        view.resize(1090, 755);
        view.show();
        QApplication::processEvents();
        view.editor().loadPreset(1);
        if (noteEditorOpen) {
            view.editor().onHold(6);
        }
        QApplication::processEvents();
        image = QImage(QSize(1090, 755) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        view.render(&image);  // warm the caches
    }
};

void wholeWindow(benchmark::State& state) {
    Scene scene(static_cast<qreal>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        scene.view.render(&scene.image);
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(wholeWindow)
    ->Name("window/whole_paint_1090x755")
    ->ArgNames({"dpr", "note_editor"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One step of the note editor's slider on a shown window: the editor stores the value, and
// the window repaints what changed (the value, the slider, one key, the preset state) and
// nothing else.
void noteEditorStep(benchmark::State& state) {
    Scene scene(1, true);
    PaintCounter painted;
    int cents = 10;
    for (auto _ : state) {
        cents = cents == 10 ? 11 : 10;
        scene.view.editor().noteEditorSliderMoved(cents);
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    // How many widgets paint per step: a handful, not the whole window.
    state.counters["widgets_painted_per_step"] =
        benchmark::Counter(static_cast<double>(painted.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(noteEditorStep)->Name("window/note_editor_slider_step_with_repaint")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No MIDI server is wanted: the window is only painted.
    qputenv("JACK_DEFAULT_SERVER", "velqora-bench-window-none");
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    applyWindowAppearance();
    return velqora::bench::runBenchmarks(argc, argv);
}
