#include "sound/KeyPitches.h"

#include <algorithm>
#include <cmath>

namespace velqora {

namespace {

constexpr double wholeCentRounding = 0.5;

// The highest pitch that still plays `sampleKey`'s sample, as a value FluidSynth can tell apart.
constexpr double justBelowTheMiddle = 49.99;

}  // namespace

int sampleKeyFor(double pitch) { return static_cast<int>(std::floor((pitch + 50.0) / 100.0)); }

std::array<double, 128> soundingKeyPitches(const std::array<double, 12>& tuning,
                                           const std::array<double, 128>& detune) {
    std::array<double, 128> pitch{};
    for (int key = 0; key < 128; ++key) {
        const double target = key * 100.0 + tuning[static_cast<std::size_t>(key % 12)];
        const int nearest = sampleKeyFor(target);
        // Each of the samples near the tuned pitch may give it: the pitch that cancels the
        // sample's detune, kept where that sample still plays. Mostly one of them lands within
        // half a cent. Close to the middle between two keys, where the lower key's sample is
        // flat and the upper one's sharp, neither reaches it: the nearer of the two is taken.
        double best = 0.0;
        double bestMiss = 0.0;
        bool found = false;
        for (const int sampleKey : {nearest, nearest - 1, nearest + 1}) {
            const double sampleDetune = detune[static_cast<std::size_t>(std::clamp(sampleKey, 0, 127))];
            const double given = std::clamp(target - sampleDetune + wholeCentRounding,
                                            sampleKey * 100.0 - 50.0, sampleKey * 100.0 + justBelowTheMiddle);
            const double miss = std::abs(std::floor(given) + sampleDetune - target);
            if (!found || miss < bestMiss - 1e-9) {
                best = given;
                bestMiss = miss;
                found = true;
            }
        }
        pitch[static_cast<std::size_t>(key)] = best;
    }
    return pitch;
}

}  // namespace velqora
