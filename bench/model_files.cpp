// The cost of the two file operations a user waits for: saving and loading the preset
// library, at 10,000 presets (far more than anyone keeps), on the UI thread.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>

#include "model/PresetJson.h"
#include "model/TuningFiles.h"

namespace velqora {
namespace {

constexpr int libraryPresets = 10000;

std::vector<TuningPreset> largeLibrary() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cent(-99, 99);
    std::uniform_int_distribution<int> root(0, 11);
    std::vector<TuningPreset> presets;
    presets.reserve(libraryPresets);
    for (int i = 0; i < libraryPresets; ++i) {
        TuningPreset preset{newPresetId(), "Custom maqam " + std::to_string(i), "Custom", root(random), {}};
        for (int note = 0; note < 12; ++note) {
            preset.cents.push_back(cent(random));
        }
        presets.push_back(std::move(preset));
    }
    return presets;
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// What "Save Library" costs: encode, then the atomic write with its flush to disk.
void BM_SaveLibrary10k(benchmark::State& state) {
    const auto presets = largeLibrary();
    QTemporaryDir folder;
    const auto file = libraryFilePath(folder.path().toStdString());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = encodeLibrary(presets);
        bytes = text.size();
        if (writeFileAtomically(file, text)) {
            state.SkipWithError("write failed");
        }
    }
    setBytes(state, bytes);
}
BENCHMARK(BM_SaveLibrary10k)->Unit(benchmark::kMillisecond);

// What start-up costs: read the whole file and decode every preset.
void BM_LoadLibrary10k(benchmark::State& state) {
    QTemporaryDir folder;
    const auto file = libraryFilePath(folder.path().toStdString());
    const std::string text = encodeLibrary(largeLibrary());
    if (writeFileAtomically(file, text)) {
        state.SkipWithError("write failed");
    }
    for (auto _ : state) {
        auto read = readLibraryFile(file);
        if (read.state != FileState::Read || read.value.size() != libraryPresets) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(read);
    }
    setBytes(state, text.size());
}
BENCHMARK(BM_LoadLibrary10k)->Unit(benchmark::kMillisecond);

// The codec alone, to tell its share from the disk's.
void BM_EncodeLibrary10k(benchmark::State& state) {
    const auto presets = largeLibrary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeLibrary(presets));
    }
}
BENCHMARK(BM_EncodeLibrary10k)->Unit(benchmark::kMillisecond);

void BM_DecodeLibrary10k(benchmark::State& state) {
    const std::string text = encodeLibrary(largeLibrary());
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeLibrary(text));
    }
}
BENCHMARK(BM_DecodeLibrary10k)->Unit(benchmark::kMillisecond);

void BM_EncodePreset(benchmark::State& state) {
    const TuningPreset preset = largeLibrary().front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(presetToJson(preset).dump());
    }
}
BENCHMARK(BM_EncodePreset)->Unit(benchmark::kMicrosecond);

void BM_DecodePreset(benchmark::State& state) {
    const std::string text = presetToJson(largeLibrary().front()).dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(presetFromJson(nlohmann::json::parse(text)));
    }
}
BENCHMARK(BM_DecodePreset)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velqora
