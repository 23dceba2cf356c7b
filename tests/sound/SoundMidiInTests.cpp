// What a controller plays on MIDI IN, heard offline through the synthesizer: the sustain pedal
// holds released notes until it comes up, the wheel bends by up to two semitones, and the
// release of everything (a controller gone mid-note) silences even what the pedal held.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "sound/SoundPrograms.h"
#include "sound/SoundSynth.h"
#include "support/PitchMeter.h"
#include "support/TestSoundFonts.h"

namespace velqora {
namespace {

constexpr double rate = 48000.0;

std::vector<float> render(SoundSynth& synth, double seconds) {
    const auto frames = static_cast<std::size_t>(rate * seconds);
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    synth.render(left.data(), right.data(), static_cast<int>(frames));
    return left;
}

void play(SoundSynth& synth, std::array<std::uint8_t, 3> message) { synth.applyMidi(message); }

int programNamed(std::string_view name) {
    return soundPrograms()[static_cast<std::size_t>(soundProgramIndex(name))].program;
}

class SoundMidiIn : public testing::TestWithParam<test::TestSoundFont> {
  protected:
    void SetUp() override {
        const test::TestSoundFont& font = GetParam();
        if (!test::isInstalled(font)) {
            GTEST_SKIP() << test::notInstalledLine(font);
        }
        synth = std::make_unique<SoundSynth>(rate, font.path);
        ASSERT_TRUE(synth->isReady());
    }
    std::unique_ptr<SoundSynth> synth;
};

TEST_P(SoundMidiIn, TheSustainPedalHoldsAReleasedNoteUntilItComesUpAndAReleaseOfAllEndsIt) {
    synth->setProgram(programNamed("Strings"), KeyDetune{});
    // Without the pedal, a released note has died away a second later.
    play(*synth, {0x90, 60, 100});
    render(*synth, 0.3);
    play(*synth, {0x80, 60, 0});
    const double unheld =
        rmsLevel(std::span<const float>(render(*synth, 1.5)).last(static_cast<std::size_t>(rate * 0.3)));

    play(*synth, {0x90, 60, 100});
    render(*synth, 0.3);
    play(*synth, {0xB0, 64, 127});
    play(*synth, {0x80, 60, 0});
    const double held =
        rmsLevel(std::span<const float>(render(*synth, 1.5)).last(static_cast<std::size_t>(rate * 0.3)));
    EXPECT_GT(held, 0.005);
    EXPECT_GT(held, 10 * unheld);

    // The pedal comes up: the note is released.
    play(*synth, {0xB0, 64, 0});
    EXPECT_LT(
        rmsLevel(std::span<const float>(render(*synth, 1.5)).last(static_cast<std::size_t>(rate * 0.3))),
        held / 10);

    // What the sound does when a controller goes away mid-note, the pedal down: pedal up, all
    // notes off.
    play(*synth, {0x90, 64, 100});
    play(*synth, {0xB0, 64, 127});
    render(*synth, 0.3);
    play(*synth, {0xB0, 64, 0});
    play(*synth, {0xB0, 123, 0});
    EXPECT_LT(
        rmsLevel(std::span<const float>(render(*synth, 1.5)).last(static_cast<std::size_t>(rate * 0.3))),
        held / 10);
}

TEST_P(SoundMidiIn, TheWheelBendsUpToTwoSemitonesEitherWay) {
    synth->setProgram(programNamed("Sitar"), KeyDetune{});
    // A4 held a second at the wheel `low`, `high` (seven bits each), measured from half a second on.
    const auto heard = [&](std::uint8_t low, std::uint8_t high, double nearHz) {
        play(*synth, {0xE0, low, high});
        play(*synth, {0x90, 69, 100});
        const std::vector<float> sound = render(*synth, 1.0);
        play(*synth, {0x80, 69, 0});
        synth->allSoundsOff();
        return measurePitch(std::span<const float>(sound).subspan(static_cast<std::size_t>(rate * 0.5)), rate,
                            nearHz);
    };
    // The sample's own detune is the same bent or not: each bend is measured from the wheel at rest.
    const double atRest = heard(0x00, 0x40, 440.0);
    struct Case {
        std::uint8_t low, high;
        double semitones;
    };
    const Case cases[] = {{0x00, 0x60, 1.0}, {0x7F, 0x7F, 2.0}, {0x00, 0x00, -2.0}, {0x00, 0x20, -1.0}};
    for (const Case& c : cases) {
        const double expected = atRest * std::pow(2.0, c.semitones / 12.0);
        // The top of the wheel is 8191/8192 of two semitones; TimGM6mb's samples, measured this
        // way, bend two semitones 2.1 cents short.
        EXPECT_NEAR(centsBetween(heard(c.low, c.high, expected), atRest), 100.0 * c.semitones, 3.0)
            << c.semitones;
    }
}

std::string soundFontName(const testing::TestParamInfo<test::TestSoundFont>& info) {
    return std::string(info.param.name);
}
INSTANTIATE_TEST_SUITE_P(EachSoundFont, SoundMidiIn, testing::ValuesIn(test::testSoundFonts), soundFontName);

}  // namespace
}  // namespace velqora
