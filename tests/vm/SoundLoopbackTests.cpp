// The built-in sound on a machine that has only ALSA: no JACK server runs and neither
// PipeWire nor PulseAudio answers, so the sound plays through ALSA's default device. On ALSA's
// loopback card (snd-aloop) what is played on its device 0 comes out of the capture side of
// its device 1, where the test records it and measures the pitch of a key. The build machines
// have no sound card; the VM harness (run-in-vm.sh) provides a machine with the loopback.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "AlsaAudioCapture.h"
#include "midi/StderrCapture.h"
#include "model/FactoryPresets.h"
#include "sound/SoundFontPath.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/Eventually.h"
#include "support/PitchMeter.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

constexpr unsigned rate = 48000;
// The capture side of the loopback's second device, which hears what its first device plays.
constexpr const char* loopbackCapture = "plughw:CARD=Loopback,DEV=1,SUBDEV=0";
// Everything waits for what happens in a machine that may be emulated and slow; these bounds
// are far beyond what it takes. Starting the sound (loading the soundfont, measuring the
// program's detune) takes about 20 s emulated and a minute or more in a sanitized build.
constexpr auto startBound = 240s;
constexpr auto soundBound = 30s;

// The first sample from `from` on louder than `threshold`, or the end.
std::size_t onsetOf(const std::vector<float>& sound, std::size_t from, float threshold) {
    return static_cast<std::size_t>(
        std::find_if(sound.begin() + static_cast<std::ptrdiff_t>(std::min(from, sound.size())), sound.end(),
                     [threshold](float s) { return std::abs(s) > threshold; }) -
        sound.begin());
}

// Where, from `from` on, a stretch of `length` frames first stays below `level`, or the end.
std::size_t silenceFrom(const std::vector<float>& sound, std::size_t from, std::size_t length, double level) {
    for (std::size_t start = from; start + length <= sound.size(); start += length / 4) {
        if (rmsLevel(std::span<const float>(sound).subspan(start, length)) < level) {
            return start;
        }
    }
    return sound.size();
}

// What the kernel says about the loopback's playback side: "closed" while no program has it open.
std::string playbackStatus(int card) {
    std::ifstream status("/proc/asound/card" + std::to_string(card) + "/pcm0p/sub0/status");
    std::string first;
    std::getline(status, first);
    return first;
}

class SoundOnAlsa : public testing::Test {
  protected:
    void SetUp() override {
        card_ = snd_card_get_index("Loopback");
        if (card_ < 0) {
            GTEST_SKIP() << "skipped: no ALSA loopback card (kernel module snd-aloop); tests/vm/run-in-vm.sh "
                            "runs this test in a machine that has one";
        }
        if (defaultSoundFontPath().empty()) {
            GTEST_SKIP() << "skipped: no General MIDI soundfont (timgm6mb-soundfont) installed";
        }
        ASSERT_TRUE(runtime_.isValid());
        // Only ALSA is reachable: no JACK server of this name, no PulseAudio or PipeWire socket
        // in this runtime folder. ALSA's default device is the one on the card ALSA_CARD names.
        ::setenv("JACK_DEFAULT_SERVER", "velqora-sound-no-server", 1);
        ::setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 1);
        ::unsetenv("PULSE_SERVER");
        ::setenv("ALSA_CARD", "Loopback", 1);
        stderr_ = std::make_unique<test::StderrCapture>();
    }

    void TearDown() override {
        if (stderr_) {
            EXPECT_EQ(stderr_->release(), "") << "the sound libraries printed something";
        }
    }

    int card_ = -1;

  private:
    static inline int argc_ = 1;
    static inline char name_[] = "velqora_vm_sound_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    QTemporaryDir runtime_;
    std::unique_ptr<test::StderrCapture> stderr_;
};

TEST_F(SoundOnAlsa, AKeyIsHeardFromTheLoopbackAtItsTunedPitchAndStopsOnRelease) {
    const int note = 64;
    const auto& presets = factoryPresets();
    const auto preset = std::find_if(presets.begin(), presets.end(), [&](const TuningPreset& p) {
        return p.cents.size() == 12 && p.cents[note % 12] != 0;
    });
    ASSERT_NE(preset, presets.end()) << "no factory preset detunes E";
    const int cents = preset->cents[note % 12];

    SoundService sound;
    sound.setProgram(soundProgramIndex("Sitar"));
    sound.setTuning(preset->cents);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, startBound))
        << sound.unavailableReason().toStdString();
    EXPECT_EQ(playbackStatus(card_), "closed") << "a device is open while the sound is off";
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, startBound))
        << sound.unavailableReason().toStdString();
    EXPECT_EQ(sound.outputLabel(), QStringLiteral("ALSA"));
    EXPECT_NE(playbackStatus(card_), "closed") << "the sound plays, but not on the loopback";
    // The pitch is measured against the tuning: the program's detune is measured first.
    ASSERT_TRUE(test::eventually([&] { return sound.isInTune(); }, startBound));

    test::AlsaAudioCapture capture(loopbackCapture, rate);
    ASSERT_TRUE(capture.isOpen()) << capture.error();
    ASSERT_TRUE(test::eventually([&] { return capture.framesRecorded() >= rate / 5; }, soundBound))
        << "nothing comes out of the loopback";
    EXPECT_LT(rmsLevel(capture.recording()), 1e-4) << "something sounds before the key";

    const std::size_t pressed = capture.framesRecorded();
    sound.noteOn(note, 100);
    const std::size_t heldFor = rate;
    ASSERT_TRUE(test::eventually(
        [&] {
            const std::vector<float> heard = capture.recording();
            return heard.size() > onsetOf(heard, pressed, 0.01f) + heldFor;
        },
        soundBound))
        << "the key was not heard";
    sound.noteOff(note);
    const std::size_t released = capture.framesRecorded();

    const std::vector<float> heard = capture.recording();
    const std::size_t onset = onsetOf(heard, pressed, 0.01f);
    // The tone the note settles on, after the attack's bend.
    const std::size_t steadyFrom = onset + rate / 2;
    const std::size_t steadyFrames = rate * 2 / 5;
    for (const std::size_t overrun : capture.overruns()) {
        ASSERT_FALSE(overrun >= onset && overrun <= steadyFrom + steadyFrames)
            << "the capture lost frames while the note sounded";
    }
    const auto steady = std::span<const float>(heard).subspan(steadyFrom, steadyFrames);
    const double expected = tunedFrequency(note, cents);
    const double measured = measurePitch(steady, rate, expected);
    EXPECT_NEAR(centsBetween(measured, expected), 0.0, 1.0)
        << preset->name << ", note " << note << " at " << cents << " ¢: heard " << measured
        << " Hz, expected " << expected << " Hz";

    // Within three seconds of sound after the release a tenth of a second is silent.
    const std::size_t quietFrames = rate / 10;
    const std::size_t releaseBound = released + std::size_t{3} * rate;
    ASSERT_TRUE(test::eventually(
        [&] {
            const std::vector<float> after = capture.recording();
            return silenceFrom(after, released, quietFrames, 1e-3) < after.size() ||
                   after.size() >= releaseBound + quietFrames;
        },
        soundBound));
    const std::vector<float> after = capture.recording();
    EXPECT_LT(silenceFrom(after, released, quietFrames, 1e-3), releaseBound) << "the note did not stop";

    sound.setEnabled(false);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, soundBound));
    EXPECT_EQ(playbackStatus(card_), "closed") << "the device stays open after the sound is off";
}

}  // namespace
}  // namespace velqora
