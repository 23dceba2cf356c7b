#include "sound/SynthTuning.h"

#include "midi/TuningMessage.h"

namespace velqora {

std::array<double, 12> synthOctaveTuning(std::span<const int, 12> cents) {
    const TuningMessage message = buildOctaveTuningMessage(cents);
    // Twelve two-byte values stand before the closing F7, each 8192 at equal temperament and
    // 8192 steps to 100 cents.
    const std::size_t first = message.size - 1 - 24;
    std::array<double, 12> tuning{};
    for (std::size_t i = 0; i < 12; ++i) {
        const int value = (message.bytes[first + 2 * i] << 7) | message.bytes[first + 2 * i + 1];
        tuning[i] = (value - 8192) * (100.0 / 8192.0);
    }
    return tuning;
}

}  // namespace velqora
