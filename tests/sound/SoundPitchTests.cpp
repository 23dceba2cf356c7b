// The built-in sound heard offline: notes rendered through the synthesizer itself and their
// pitch measured against the tuning they were meant to take.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "model/FactoryPresets.h"
#include "model/ScalaImport.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundSynth.h"
#include "support/PitchMeter.h"
#include "support/ScalaSamples.h"
#include "support/TestSoundFonts.h"

namespace velqora {
namespace {

constexpr double rate = 48000.0;
constexpr int period = 256;
// A plucked program without vibrato: its steady tone has one pitch to measure.
constexpr std::string_view steadyProgram = "Sitar";

// Renders `frames` frames and returns the left channel.
std::vector<float> renderFrames(SoundSynth& synth, std::size_t frames) {
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    synth.render(left.data(), right.data(), static_cast<int>(frames));
    return left;
}

// Each test runs once a soundfont (testSoundFonts), named after it.
class SoundPitch : public testing::TestWithParam<test::TestSoundFont> {
  protected:
    void SetUp() override {
        const test::TestSoundFont& font = GetParam();
        if (!test::isInstalled(font)) {
            GTEST_SKIP() << test::notInstalledLine(font);
        }
        program_ = soundPrograms()[static_cast<std::size_t>(soundProgramIndex(steadyProgram))].program;
        // Measured once a soundfont, for all of its tests.
        auto& detune = detunes_[std::string(font.name)];
        if (!detune) {
            detune = measureKeyDetune(font.path, rate, program_);
        }
        synth_ = std::make_unique<SoundSynth>(rate, font.path);
        ASSERT_TRUE(synth_->isReady());
        synth_->setProgram(program_, *detune);
    }

    // The pitch of `note` held for a second, measured on the tone it settles on (from half a
    // second on), in cents from `expectedHz`.
    double heardCents(int note, double expectedHz) {
        synth_->noteOn(note, 100);
        const std::vector<float> sound = renderFrames(*synth_, static_cast<std::size_t>(rate * 1.0));
        synth_->noteOff(note);
        // Silenced at once, so that the next note sounds alone.
        synth_->allSoundsOff();
        const auto steady = std::span<const float>(sound).subspan(static_cast<std::size_t>(rate * 0.5));
        return centsBetween(measurePitch(steady, rate, expectedHz), expectedHz);
    }

    // The largest distance from the tuned pitch heard in a test, printed with the soundfont's name.
    struct Worst {
        double cents = 0.0;
        int notes = 0;
        void add(double off) {
            cents = std::max(cents, std::abs(off));
            ++notes;
        }
        void print(const char* what) const {
            std::printf("%s, %s: %d notes, the farthest %.2f \u00A2 from its tuned pitch\n",
                        std::string(GetParam().name).c_str(), what, notes, cents);
        }
    } worst_;

    static inline std::map<std::string, std::optional<KeyDetune>> detunes_;
    int program_ = 0;
    std::unique_ptr<SoundSynth> synth_;
};

std::string soundFontName(const testing::TestParamInfo<test::TestSoundFont>& info) {
    return std::string(info.param.name);
}

TEST(PitchMeter, FindsTheFrequencyOfSyntheticTones) {
    struct Case {
        double hz;
        double seconds;
        double harmonic;  // level of a second partial at twice the frequency
    };
    const Case cases[] = {{261.6256, 0.3, 0.0},
                          {277.18 * std::exp2(13 / 1200.0), 0.3, 0.8},
                          {493.88 * std::exp2(-0.37 / 1200.0), 0.2, 1.5},
                          {82.41, 0.4, 0.5}};
    for (const Case& c : cases) {
        std::vector<float> tone(static_cast<std::size_t>(rate * c.seconds));
        for (std::size_t n = 0; n < tone.size(); ++n) {
            const double t = static_cast<double>(n) / rate;
            tone[n] = static_cast<float>(0.3 * std::sin(2 * M_PI * c.hz * t + 0.4) +
                                         0.3 * c.harmonic * std::sin(4 * M_PI * c.hz * t));
        }
        const double found = measurePitch(tone, rate, c.hz * std::exp2(20 / 1200.0));
        EXPECT_NEAR(centsBetween(found, c.hz), 0.0, 0.05) << c.hz;
    }
    EXPECT_EQ(measurePitch(std::vector<float>(4800, 0.0f), rate, 440.0), 0.0);
}

TEST_P(SoundPitch, EveryFactoryPresetSoundsEachNoteAtItsTunedPitch) {
    for (const TuningPreset& preset : factoryPresets()) {
        ASSERT_EQ(preset.cents.size(), 12u);
        synth_->setTuning(std::span<const int, 12>(preset.cents.data(), 12));
        for (int note = 60; note <= 71; ++note) {
            const int cents = preset.cents[static_cast<std::size_t>(note - 60)];
            const double off = heardCents(note, tunedFrequency(note, cents));
            EXPECT_NEAR(off, 0.0, 1.0) << preset.name << ", note " << note << " at " << cents << " ¢";
            worst_.add(off);
        }
    }
    worst_.print("every factory preset, C4 … B4");
}

TEST_P(SoundPitch, AnImportedScalaFileSoundsAtItsPitchesInEveryOctave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path scl = dir.filePath(QStringLiteral("meanquar.scl")).toStdString();
    std::ofstream(scl, std::ios::binary) << test::meantoneScl;
    const ScalaImportResult imported = importScalaFiles(scl, std::nullopt, 0);
    ASSERT_TRUE(imported.tuning) << imported.error;
    const std::vector<int>& values = imported.tuning->values;
    ASSERT_EQ(values, test::meantoneOnC);
    synth_->setTuning(std::span<const int, 12>(values.data(), 12));
    for (int note = 48; note <= 84; note += 5) {
        const int cents = values[static_cast<std::size_t>(note % 12)];
        const double off = heardCents(note, tunedFrequency(note, cents));
        EXPECT_NEAR(off, 0.0, 1.0) << "note " << note;
        worst_.add(off);
    }
    worst_.print("meanquar.scl, C3 … C6");
}

// FluidSynth plays the sample of the key nearest the pitch a key is given, so a key tuned half a
// semitone or more away sounds its neighbour's recording, with the neighbour's detune. The keys
// beside a change of sample (G5 and G sharp 5 in TimGM6mb, E4 and G4 in FluidR3) show it.
TEST_P(SoundPitch, AKeyTunedPastTheMiddleOfItsSemitoneSoundsAtItsPitchThroughItsNeighboursSample) {
    std::array<int, 12> tuning{};
    tuning[3] = 50;   // D sharp up to the middle
    tuning[4] = -50;  // E down to it
    tuning[7] = 50;
    tuning[8] = -60;
    synth_->setTuning(tuning);
    for (const int note : {55, 56, 63, 64, 67, 68, 75, 76, 79, 80}) {
        const int cents = tuning[static_cast<std::size_t>(note % 12)];
        const double off = heardCents(note, tunedFrequency(note, cents));
        EXPECT_NEAR(off, 0.0, 1.0) << "note " << note << " at " << cents << " \u00A2";
        worst_.add(off);
    }
    worst_.print("keys at the middle of their semitone");
}

TEST_P(SoundPitch, ARetuneWhileANoteSoundsTakesEffectWithinOnePeriod) {
    const int note = 69;
    const std::array<int, 12> before{};
    std::array<int, 12> after{};
    after[9] = -31;
    synth_->setTuning(before);
    synth_->noteOn(note, 100);
    const std::vector<float> first = renderFrames(*synth_, static_cast<std::size_t>(rate * 1.0));
    const auto steady = std::span<const float>(first).subspan(static_cast<std::size_t>(rate * 0.5));
    EXPECT_NEAR(centsBetween(measurePitch(steady, rate, 440.0), 440.0), 0.0, 1.0);

    synth_->setTuning(after);
    renderFrames(*synth_, period);  // the period in which the change arrives
    const std::vector<float> next = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.4));
    const double retuned = tunedFrequency(note, -31);
    EXPECT_NEAR(centsBetween(measurePitch(next, rate, retuned), retuned), 0.0, 1.0);
}

TEST_P(SoundPitch, EveryProgramOfThePickerLoadsAndSounds) {
    for (const SoundProgram& program : soundPrograms()) {
        synth_->setProgram(program.program, KeyDetune{});
        synth_->noteOn(64, 100);
        const std::vector<float> sound = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.3));
        synth_->allNotesOff();
        renderFrames(*synth_, static_cast<std::size_t>(rate));
        EXPECT_GT(rmsLevel(sound), 0.005) << program.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachSoundFont, SoundPitch, testing::ValuesIn(test::testSoundFonts), soundFontName);

}  // namespace
}  // namespace velqora
