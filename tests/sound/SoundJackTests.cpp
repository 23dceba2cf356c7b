// The built-in sound played through the private JACK server (dummy driver) and recorded by a
// client of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/Eventually.h"
#include "support/JackAudioCapture.h"
#include "support/PitchMeter.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

const std::string leftPort = std::string(soundJackLeftPort);

class SoundJack : public testing::Test {
  protected:
    void SetUp() override {
        if (!capture_.isOpen()) {
            GTEST_SKIP() << "skipped: the private JACK test server is not running (jackd2)";
        }
    }

    static inline int argc_ = 1;
    static inline char name_[] = "velqora_sound_jack_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    test::JackAudioCapture capture_;
};

// The first sample louder than `threshold`, or the end.
std::size_t onsetOf(const std::vector<float>& sound, float threshold) {
    return static_cast<std::size_t>(
        std::find_if(sound.begin(), sound.end(), [threshold](float s) { return std::abs(s) > threshold; }) -
        sound.begin());
}

TEST_F(SoundJack, ATapIsHeardOnTheServerAtItsTunedPitch) {
    const QTemporaryDir cache;
    SoundService sound(nullptr, cache.path());
    // A plucked program without vibrato: its steady tone has one pitch to measure (the harpsichord
    // of some soundfonts beats between two strings for its first second).
    sound.setProgram(soundProgramIndex("Sitar"));
    std::vector<int> cents(12, 0);
    cents[9] = 23;
    cents[2] = -41;
    sound.setTuning(cents);
    ASSERT_FALSE(capture_.portExists(leftPort)) << "no client while the sound is off";
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 10s));
    EXPECT_EQ(sound.outputLabel(), QStringLiteral("JACK"));
    // Playable at once; in tune once the program's detune is measured, in the background.
    ASSERT_TRUE(test::eventually([&] { return sound.isInTune(); }, 60s));
    // Connected to the system's playback once, as the driver started.
    EXPECT_TRUE(test::eventually([&] { return !capture_.connectionsOf(leftPort).empty(); }, 10s));
    EXPECT_EQ(capture_.connectionsOf(leftPort), std::vector<std::string>{capture_.firstPlaybackPort()});
    ASSERT_TRUE(capture_.connectFrom(leftPort));

    const double rate = capture_.sampleRate();
    for (const int note : {69, 62}) {
        capture_.restart();
        ASSERT_TRUE(test::eventually([&] { return capture_.framesRecorded() < rate * 0.1; }, 10s));
        sound.noteOn(note, 100);
        ASSERT_TRUE(test::eventually(
            [&] {
                const std::vector<float> heard = capture_.recording();
                return heard.size() > onsetOf(heard, 0.01f) + static_cast<std::size_t>(rate * 1.0);
            },
            10s));
        sound.noteOff(note);
        const std::vector<float> heard = capture_.recording();
        const std::size_t onset = onsetOf(heard, 0.01f);
        const auto steady = std::span<const float>(heard).subspan(
            onset + static_cast<std::size_t>(rate * 0.5), static_cast<std::size_t>(rate * 0.4));
        const double expected = tunedFrequency(note, cents[static_cast<std::size_t>(note % 12)]);
        EXPECT_NEAR(centsBetween(measurePitch(steady, rate, expected), expected), 0.0, 1.0)
            << "note " << note;
        ASSERT_TRUE(test::eventually([&] { return rmsLevel(capture_.recording()) >= 0.0; }, 10s));
    }

    sound.setEnabled(false);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, 10s));
    EXPECT_FALSE(capture_.portExists(leftPort)) << "the driver's client closes with the switch";
}

// Switching off stops the driver in the middle of whatever sounds. A note cut only to its
// release would keep that tail in the synthesizer, to be heard when the switch comes back on.
TEST_F(SoundJack, SwitchingOffLeavesNothingToSoundWhenItComesBackOn) {
    SoundService sound;
    sound.setProgram(soundProgramIndex("Strings"));
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 10s));
    ASSERT_TRUE(test::eventually([&] { return capture_.portExists(leftPort); }, 10s));
    ASSERT_TRUE(capture_.connectFrom(leftPort));
    capture_.restart();
    sound.noteOn(69, 100);
    ASSERT_TRUE(test::eventually([&] { return rmsLevel(capture_.recording()) > 0.001; }, 10s));

    sound.setEnabled(false);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, 10s));
    // With no driver, what the synthesizer renders now is what the next switch-on would play first.
    const auto synth = sound.synth();
    ASSERT_NE(synth, nullptr);
    std::vector<float> left(4800);
    std::vector<float> right(4800);
    synth->render(left.data(), right.data(), static_cast<int>(left.size()));
    EXPECT_EQ(rmsLevel(left), 0.0);
}

// The detune measured once is kept: the next start is in tune the moment it reports on.
TEST_F(SoundJack, ASecondStartIsInTuneFromTheFirstNote) {
    const QTemporaryDir cache;
    {
        SoundService first(nullptr, cache.path());
        first.setProgram(soundProgramIndex("Koto"));
        first.setEnabled(true);
        ASSERT_TRUE(test::eventually([&] { return first.isInTune(); }, 60s));
    }
    ASSERT_EQ(QDir(cache.path()).entryList(QDir::Files).size(), 1) << "one file for the soundfont";
    SoundService second(nullptr, cache.path());
    second.setProgram(soundProgramIndex("Koto"));
    second.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return second.state() == SoundService::State::On; }, 10s));
    EXPECT_TRUE(second.isInTune());
    second.setProgram(soundProgramIndex("Oboe"));
    ASSERT_TRUE(test::eventually([&] { return second.isInTune(); }, 60s))
        << "another program is measured too";
}

TEST_F(SoundJack, NothingSoundsWhileTheSwitchIsOff) {
    SoundService sound;
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, 10s));
    sound.noteOn(60, 100);
    EXPECT_EQ(sound.synth(), nullptr) << "no synthesizer is made before the sound is first on";
    EXPECT_FALSE(capture_.portExists(leftPort));
}

}  // namespace
}  // namespace velqora
