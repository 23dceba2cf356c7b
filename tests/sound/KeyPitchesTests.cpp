// The pitch each key is given: FluidSynth plays the sample of the key nearest that pitch, so the
// detune cancelled must be that sample's, and what sounds is the whole cents of the pitch given
// plus that sample's detune.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/KeyPitches.h"

namespace velqora {
namespace {

// What FluidSynth sounds for a pitch given (cents from key 0) with these samples' detunes.
double sounds(double given, const std::array<double, 128>& detune) {
    return std::floor(given) + detune[static_cast<std::size_t>(sampleKeyFor(given))];
}

TEST(SampleKey, IsTheNearestKeyAndTheUpperOneInTheMiddle) {
    EXPECT_EQ(sampleKeyFor(6500.0), 65);
    EXPECT_EQ(sampleKeyFor(6549.99), 65);
    EXPECT_EQ(sampleKeyFor(6550.0), 66);
    EXPECT_EQ(sampleKeyFor(6450.0), 65);
    EXPECT_EQ(sampleKeyFor(6449.99), 64);
}

TEST(KeyPitches, EachKeySoundsItsTunedPitchThroughTheSampleItsPitchSelects) {
    // F's sample (key 65) is 3 cents flat and F♯'s (66) a third of a cent sharp, as a
    // soundfont's recordings are; E's (64) is 7 cents sharp.
    std::array<double, 128> detune{};
    detune[64] = 7.0;
    detune[65] = -3.0;
    detune[66] = 0.3;
    struct Case {
        const char* what;
        int pitchClass;
        double cents;
        int key;
        int sampleKey;  // whose sample sounds
        double within;  // how close to the tuned pitch it can come
    };
    const Case cases[] = {
        {"untuned", 5, 0.0, 65, 65, 0.5},
        {"F at +50: F sharp's sample", 5, 50.0, 65, 66, 0.5},
        {"F at +99", 5, 99.0, 65, 66, 0.5},
        {"F at -50: its own sample", 5, -50.0, 65, 65, 0.5},
        {"F at -60: E's sample", 5, -60.0, 65, 64, 0.5},
        {"E at +45: it would need F's sample below its range, E's own sample is the one", 4, 45.0, 64, 64,
         0.5},
        // Close to the middle, F's flat sample and F sharp's sharp one leave a gap no pitch
        // reaches: the nearer edge of it is taken.
        {"F at +48: the gap between F's and F sharp's samples", 5, 48.0, 65, 65, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<double, 12> tuning{};
        tuning[static_cast<std::size_t>(c.pitchClass)] = c.cents;
        const std::array<double, 128> given = soundingKeyPitches(tuning, detune);
        const double target = c.key * 100.0 + c.cents;
        const double pitch = given[static_cast<std::size_t>(c.key)];
        EXPECT_EQ(sampleKeyFor(pitch), c.sampleKey);
        EXPECT_NEAR(sounds(pitch, detune), target, c.within);
        // The same in every octave whose samples are not detuned.
        const int lower = c.key - 24;
        EXPECT_NEAR(sounds(given[static_cast<std::size_t>(lower)], detune), lower * 100.0 + c.cents, 0.5);
    }
}

}  // namespace
}  // namespace velqora
