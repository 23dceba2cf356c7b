// How long the Preset picker takes to open, from the press to its list drawn on the screen,
// in the main window as the user runs it (a real X server: QT_QPA_PLATFORM=xcb), with the
// built-in 8 presets and libraries of 10 000 and 100 000. Beside it, for the same names, a
// plain combo box's popup, which lays out and measures every row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "RunBenchmarks.h"
#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "model/PresetJson.h"
#include "model/TuningFiles.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/PresetPicker.h"
#include "ui/panels/PresetPickerModel.h"
#include "ui/window/MainWindowView.h"

namespace {

using namespace velqora;

// Counts the paints of one widget.
struct PaintWatch : QObject {
    QWidget* watched = nullptr;
    long paints = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched && event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Runs the event loop until `done`, at most a minute; false when it never came.
template <typename Done>
bool waitFor(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::unique_ptr<QTemporaryDir> folderWithLibrary(int count) {
    auto folder = std::make_unique<QTemporaryDir>();
    if (count <= 8) {
        return folder;  // no library file: the built-in presets
    }
    std::vector<TuningPreset> presets;
    presets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::vector<int> cents(12, 0);
        cents[static_cast<std::size_t>(i % 12)] = (i % 199) - 99;
        presets.push_back({newPresetId(), "Custom maqam " + std::to_string(i), "Custom", i % 12, cents});
    }
    (void)writeFileAtomically(libraryFilePath(folder->path().toStdString()), encodeLibrary(presets));
    return folder;
}

// Shows `open`'s popup, waits until `list` has drawn itself, and closes it again.
template <typename List, typename Open, typename Close>
void timeOpening(benchmark::State& state, List list, Open open, Close close) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        watch.watched = list();
        const long before = watch.paints;
        open();
        watch.watched = list();
        if (!waitFor([&] { return watch.paints > before; })) {
            state.SkipWithError("the list was never drawn");
            break;
        }
        state.PauseTiming();
        close();
        waitFor([&] { return !list()->isVisible(); });
        QApplication::processEvents();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&watch);
}

void pickerOpens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto folder = folderWithLibrary(count);
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = folder->path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
    MainWindowView view(environment);
    view.resize(1090, 755);
    view.show();
    if (!waitFor([&] { return view.isVisible() && view.findChild<PresetPicker*>() != nullptr; })) {
        state.SkipWithError("no window");
        return;
    }
    auto* picker = view.findChild<PresetPicker*>();
    picker->showPopup();  // the popup is made on first use
    picker->hidePopup();
    timeOpening(
        state, [&] { return picker->popupList()->viewport(); }, [&] { picker->showPopup(); },
        [&] { picker->hidePopup(); });
    state.counters["presets"] = static_cast<double>(view.editor().presets().size());
    state.counters["rows"] = picker->count();
}

// The first opening after the list changed (a preset saved, the library read): the filter's
// rows are mapped anew, once for every row.
void pickerOpensAfterAChange(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto folder = folderWithLibrary(count);
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = folder->path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
    MainWindowView view(environment);
    view.resize(1090, 755);
    view.show();
    if (!waitFor([&] { return view.isVisible() && view.findChild<PresetPicker*>() != nullptr; })) {
        state.SkipWithError("no window");
        return;
    }
    auto* picker = view.findChild<PresetPicker*>();
    picker->showPopup();
    picker->hidePopup();
    auto* rows = static_cast<PresetPickerModel*>(picker->model());
    timeOpening(
        state, [&] { return picker->popupList()->viewport(); }, [&] { picker->showPopup(); },
        [&] {
            picker->hidePopup();
            rows->rebuild();  // untimed: what a change of the list costs before the opening
        });
    state.counters["presets"] = static_cast<double>(view.editor().presets().size());
}

void plainComboOpens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Custom maqam %1").arg(i);
    }
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->addItems(names);
    combo->setFixedWidth(230);
    window.resize(400, 300);
    window.show();
    waitFor([&] { return window.isVisible(); });
    timeOpening(
        state, [&] { return combo->view()->viewport(); }, [&] { combo->showPopup(); },
        [&] { combo->hidePopup(); });
    state.counters["presets"] = count;
}

BENCHMARK(pickerOpens)
    ->Name("picker/open_until_drawn")
    ->ArgName("presets")
    ->Arg(8)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(pickerOpensAfterAChange)
    ->Name("picker/first_open_after_a_change_until_drawn")
    ->ArgName("presets")
    ->Arg(8)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// (With 100 000 names its list was not drawn within a minute here.)
BENCHMARK(plainComboOpens)
    ->Name("picker/plain_combo_box_open_until_drawn")
    ->ArgName("presets")
    ->Arg(8)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    qputenv("JACK_DEFAULT_SERVER", "velqora-bench-picker-none");
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    applyWindowAppearance();
    return velqora::bench::runBenchmarks(argc, argv);
}
