// The built-in sound heard offline: notes rendered through the synthesizer itself and their
// pitch measured against the tuning they were meant to take.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <vector>

#include "model/FactoryPresets.h"
#include "model/ScalaImport.h"
#include "sound/SoundFontPath.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundSynth.h"
#include "support/PitchMeter.h"
#include "support/ScalaSamples.h"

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

class SoundPitch : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        font_ = defaultSoundFontPath();
        if (font_.empty()) {
            return;
        }
        program_ = soundPrograms()[static_cast<std::size_t>(soundProgramIndex(steadyProgram))].program;
        detune_ = measureKeyDetune(font_, rate, program_);
    }

    void SetUp() override {
        if (font_.empty()) {
            GTEST_SKIP() << "skipped: no General MIDI soundfont (timgm6mb-soundfont) installed";
        }
        synth_ = std::make_unique<SoundSynth>(rate, font_);
        ASSERT_TRUE(synth_->isReady());
        synth_->setProgram(program_, detune_);
    }

    // The pitch of `note` held for 0.55 s, measured after its attack, in cents from `expectedHz`.
    double heardCents(int note, double expectedHz) {
        synth_->noteOn(note, 100);
        const std::vector<float> sound = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.55));
        synth_->noteOff(note);
        renderFrames(*synth_, static_cast<std::size_t>(rate * 0.3));
        const auto steady = std::span<const float>(sound).subspan(static_cast<std::size_t>(rate * 0.25));
        return centsBetween(measurePitch(steady, rate, expectedHz), expectedHz);
    }

    static inline std::string font_;
    static inline int program_ = 0;
    static inline KeyDetune detune_{};
    std::unique_ptr<SoundSynth> synth_;
};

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

TEST_F(SoundPitch, EveryFactoryPresetSoundsEachNoteAtItsTunedPitch) {
    for (const TuningPreset& preset : factoryPresets()) {
        ASSERT_EQ(preset.cents.size(), 12u);
        synth_->setTuning(std::span<const int, 12>(preset.cents.data(), 12));
        for (int note = 60; note <= 71; ++note) {
            const int cents = preset.cents[static_cast<std::size_t>(note - 60)];
            EXPECT_NEAR(heardCents(note, tunedFrequency(note, cents)), 0.0, 1.0)
                << preset.name << ", note " << note << " at " << cents << " ¢";
        }
    }
}

TEST_F(SoundPitch, AnImportedScalaFileSoundsAtItsPitchesInEveryOctave) {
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
        EXPECT_NEAR(heardCents(note, tunedFrequency(note, cents)), 0.0, 1.0) << "note " << note;
    }
}

TEST_F(SoundPitch, ARetuneWhileANoteSoundsTakesEffectWithinOnePeriod) {
    const int note = 69;
    const std::array<int, 12> before{};
    std::array<int, 12> after{};
    after[9] = -31;
    synth_->setTuning(before);
    synth_->noteOn(note, 100);
    const std::vector<float> first = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.5));
    const auto steady = std::span<const float>(first).subspan(static_cast<std::size_t>(rate * 0.25));
    EXPECT_NEAR(centsBetween(measurePitch(steady, rate, 440.0), 440.0), 0.0, 1.0);

    synth_->setTuning(after);
    renderFrames(*synth_, period);  // the period in which the change arrives
    const std::vector<float> next = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.2));
    const double retuned = tunedFrequency(note, -31);
    EXPECT_NEAR(centsBetween(measurePitch(next, rate, retuned), retuned), 0.0, 1.0);
}

TEST_F(SoundPitch, EveryProgramOfThePickerLoadsAndSounds) {
    for (const SoundProgram& program : soundPrograms()) {
        synth_->setProgram(program.program, KeyDetune{});
        synth_->noteOn(64, 100);
        const std::vector<float> sound = renderFrames(*synth_, static_cast<std::size_t>(rate * 0.3));
        synth_->allNotesOff();
        renderFrames(*synth_, static_cast<std::size_t>(rate));
        EXPECT_GT(rmsLevel(sound), 0.005) << program.name;
    }
}

}  // namespace
}  // namespace velqora
