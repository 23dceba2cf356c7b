// What a library of many presets adds to the window's start, in this process: building the
// main window on a data folder whose library holds `presets` presets, showing it (which reads
// the library and the memories) and drawing its first frame; beside it the library's reading
// alone, so that the start's cost per preset can be held against the parsing's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "model/PresetJson.h"
#include "model/TuningFiles.h"
#include "ui/window/MainWindowView.h"

namespace {

using namespace velqora;

std::unique_ptr<QTemporaryDir> folderWithLibrary(int count) {
    auto folder = std::make_unique<QTemporaryDir>();
    std::vector<TuningPreset> presets;
    presets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::vector<int> cents(12, 0);
        cents[static_cast<std::size_t>(i % 12)] = (i % 199) - 99;
        presets.push_back({newPresetId(), "Custom maqam " + std::to_string(i), "Custom", i % 12, cents});
    }
    if (count > 0) {
        (void)writeFileAtomically(libraryFilePath(folder->path().toStdString()), encodeLibrary(presets));
    }
    return folder;
}

// With `ahead` the library is read before the timing starts, as the window program reads it
// on a thread of its own while it starts: what remains is the window's own cost per preset.
void windowStart(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool ahead = state.range(1) != 0;
    const auto folder = folderWithLibrary(count);
    const auto file = libraryFilePath(folder->path().toStdString());
    QImage frame(QSize(1090, 755), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        EditorEnvironment environment = EditorEnvironment::platformDefault();
        environment.dataFolder = folder->path().toStdString();
        environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };
        if (ahead) {
            state.PauseTiming();
            auto read = std::make_shared<FileRead<std::vector<TuningPreset>>>(readLibraryFile(file));
            environment.readLibrary = [read](const std::filesystem::path&) { return std::move(*read); };
            state.ResumeTiming();
        }
        auto view = std::make_unique<MainWindowView>(environment);
        view->resize(1090, 755);
        view->show();
        view->render(&frame);
        if (count > 0 && view->editor().presets().size() != static_cast<std::size_t>(count)) {
            state.SkipWithError("the library was not read");
        }
        state.PauseTiming();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["presets"] = count;
}
BENCHMARK(windowStart)
    ->Name("window/start_with_library")
    ->ArgNames({"presets", "read_ahead"})
    ->ArgsProduct({{0, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void libraryRead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto folder = folderWithLibrary(count);
    const auto file = libraryFilePath(folder->path().toStdString());
    for (auto _ : state) {
        auto read = readLibraryFile(file);
        benchmark::DoNotOptimize(read);
    }
    state.counters["presets"] = count;
}
BENCHMARK(libraryRead)
    ->Name("window/library_read")
    ->ArgName("presets")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Decoding the splash picture the window draws: the one of the default window's size and its
// twice-as-large sibling, which the window decoded before it had one of its own size.
void splashDecode(benchmark::State& state) {
    const QString path = state.range(0) == 1 ? QStringLiteral(":/velqora/SplashScreen.png")
                                             : QStringLiteral(":/velqora/SplashScreen@2x.png");
    for (auto _ : state) {
        QImage image(path);
        if (image.isNull()) {
            state.SkipWithError("no splash picture");
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(splashDecode)
    ->Name("window/splash_decode")
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
