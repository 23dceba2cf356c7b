// Where there is no audio output at all, the sound says why and stays off.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "sound/SoundService.h"
#include "support/Eventually.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

TEST(SoundOutputs, WithoutAnyOutputTheSoundIsUnavailableAndSaysWhy) {
    snd_lib_error_set_handler(&ignoreAlsaError);
    int card = -1;
    if (snd_card_next(&card) == 0 && card >= 0) {
        GTEST_SKIP() << "skipped: this machine has an ALSA sound card, so an output is always there";
    }
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // No JACK server of this name, no PulseAudio or PipeWire socket in this runtime folder.
    ::setenv("JACK_DEFAULT_SERVER", "velqora-sound-no-server", 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    ::unsetenv("PULSE_SERVER");
    int argc = 1;
    char name[] = "velqora_sound_output_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    SoundService sound;
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Unavailable; }, 10s));
    EXPECT_TRUE(sound.unavailableReason().startsWith(QStringLiteral("No audio output")))
        << sound.unavailableReason().toStdString();
    // Asked to play all the same, it looks again, finds nothing, and stays off.
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return !sound.isEnabled(); }, 10s));
    EXPECT_EQ(sound.state(), SoundService::State::Unavailable);
    sound.noteOn(60, 100);
    EXPECT_EQ(sound.synth(), nullptr) << "nothing was made for a sound that cannot play";
}

}  // namespace
}  // namespace velqora
