#include "model/TuningPreset.h"

#include <cstdint>

namespace velqora {

namespace {

// Boost-style mixing: cheap, and it makes the order of the cents matter.
void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + static_cast<std::size_t>(0x9e3779b97f4a7c15ULL) + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t hashValue(const TuningPreset& preset) {
    std::size_t seed = qHash(preset.id);
    combine(seed, std::hash<std::string>{}(preset.name));
    combine(seed, std::hash<std::string>{}(preset.maqam));
    combine(seed, std::hash<int>{}(preset.root));
    combine(seed, preset.cents.size());
    for (const int value : preset.cents) {
        combine(seed, std::hash<int>{}(value));
    }
    for (const std::string& degree : preset.degrees) {
        combine(seed, std::hash<std::string>{}(degree));
    }
    return seed;
}

QUuid newPresetId() { return QUuid::createUuid(); }

}  // namespace velqora
