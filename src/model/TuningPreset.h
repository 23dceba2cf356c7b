#pragma once

#include <QUuid>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace velqora {

// One named twelve-note tuning. A plain value: copied on assignment, never shared.
// Presets the program creates hold twelve cents in -99..+99 and a root in 0..11;
// presets read from files are not validated, so every reader of `root` and `cents`
// must cope with any 32-bit value and any list length.
struct TuningPreset {
    QUuid id;
    std::string name;        // UTF-8
    std::string maqam;       // UTF-8 family label: "12-TET", "Bayati", "Custom", "User", ...
    int root = 0;            // pitch class, 0 = C ... 11 = B
    std::vector<int> cents;  // offsets from equal temperament, index 0 = C ... 11 = B
    // The notes of the maqam in order from its tonic, as it spells them ("E half-flat"); empty
    // for a tuning that has none. Kept in files under a key of its own, which readers that do
    // not know it pass over.
    std::vector<std::string> degrees = {};

    friend bool operator==(const TuningPreset&, const TuningPreset&) = default;
};

// Hash over all fields, consistent with equality.
std::size_t hashValue(const TuningPreset& preset);

// A new random identifier for a preset the program creates.
QUuid newPresetId();

}  // namespace velqora

template <>
struct std::hash<velqora::TuningPreset> {
    std::size_t operator()(const velqora::TuningPreset& preset) const { return velqora::hashValue(preset); }
};
