// What the keyboard costs to paint at the main window's usual size, 1020 × 240: a full paint,
// the repaint of one key after a cents change, and a paint after a resize (shapes and shadows
// made anew).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <vector>

#include "RunBenchmarks.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/keyboard/LivePianoKeyboardPainter.h"

namespace {

using velqora::LivePianoKeyboard;

struct Scene {
    LivePianoKeyboard keys;
    QImage image;

    explicit Scene(qreal devicePixelRatio) {
        keys.resize(1020, 240);
        keys.setCents({0, 14, 0, -7, 0, 12, -12, 0, 35, 99, 0, -99});
        keys.setRoot(2);
        keys.tapKey(4);  // hidden, so focus settles at once
        image = QImage(QSize(1020, 240) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        keys.render(&image);  // warm the caches
    }
};

void fullPaint(benchmark::State& state) {
    Scene scene(static_cast<qreal>(state.range(0)));
    for (auto _ : state) {
        scene.keys.render(&scene.image);
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(fullPaint)->Name("keyboard/full_paint_1020x240/dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void oneKeyRepaint(benchmark::State& state) {
    Scene scene(1);
    const QRect key = scene.keys.keyUpdateRect(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.keys.render(&scene.image, key.topLeft(), QRegion(key));
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(oneKeyRepaint)
    ->Name("keyboard/one_key_repaint/note")
    ->Arg(6)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

void paintAfterResize(benchmark::State& state) {
    Scene scene(1);
    int width = 1020;
    for (auto _ : state) {
        width = width == 1020 ? 1019 : 1020;  // every width change rebuilds the shapes and shadows
        scene.keys.resize(width, 240);
        scene.keys.render(&scene.image);
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(paintAfterResize)->Name("keyboard/paint_after_resize")->Unit(benchmark::kMicrosecond);

// The painter on its own, for what its cached images take: the frame, the shadows and a face
// per key and state seen, after every key has been painted focused and unfocused.
void cacheMemory(benchmark::State& state) {
    const auto ratio = static_cast<qreal>(state.range(0));
    QImage image(QSize(1020, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    velqora::keyboard::KeyboardPainter painter;
    velqora::keyboard::KeyboardScene scene;
    scene.width = 1020;
    scene.cents = {0, 14, 0, -7, 0, 12, -12, 0, 35, 99, 0, -99};
    scene.root = 2;
    for (auto _ : state) {
        for (int note = 0; note < 12; ++note) {
            scene.focusAmount = {};
            scene.focusAmount[static_cast<size_t>(note)] = 1;
            QPainter p(&image);
            painter.paint(p, scene, QRegion(0, 0, 1020, 240));
        }
    }
    state.counters["cache_KiB"] = static_cast<double>(painter.cachedBytes()) / 1024;
    state.counters["faces"] = static_cast<double>(painter.cachedFaceCount());
}
BENCHMARK(cacheMemory)->Name("keyboard/cache_memory/dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return velqora::bench::runBenchmarks(argc, argv);
}
