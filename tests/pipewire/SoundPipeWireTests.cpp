// The built-in sound on a desktop's PipeWire, in the private PipeWire the pipewire_server
// fixture starts (tests/support/pipewire-server.sh): found through PipeWire's own libjack as
// jackd's JACK is, and heard through PipeWire's PulseAudio server where no JACK answers,
// recorded from the null sink's monitor.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "sound/AudioOutputs.h"
#include "sound/JackPresence.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/Eventually.h"
#include "support/PitchMeter.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

// Which side of the private PipeWire the test runs on ("jack" or "pulse"), set by the fixture's
// run command; empty outside it.
std::string_view pipewireMode() {
    const char* mode = std::getenv("VELQORA_TEST_PIPEWIRE");
    return mode != nullptr ? mode : "";
}

class SoundOnPipeWire : public testing::Test {
  protected:
    void SetUp() override {
        const std::string_view wanted =
            std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name())
                    .starts_with("Jack")
                ? "jack"
                : "pulse";
        if (pipewireMode() != wanted) {
            GTEST_SKIP() << "skipped: runs only in the private PipeWire, on its " << wanted
                         << " side (ctest's pipewire_server fixture)";
        }
    }

    static inline int argc_ = 1;
    static inline char name_[] = "velqora_sound_pipewire_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    QTemporaryDir scratch_;
};

// With PipeWire's JACK and no PulseAudio server (another runtime folder hides its socket, while
// PipeWire's own is named by its library's PIPEWIRE_RUNTIME_DIR), the quick look finds JACK and
// the switch can be turned on.
TEST_F(SoundOnPipeWire, JackOfPipeWireIsFoundByTheQuickLookWithoutAPulseAudioServer) {
    ASSERT_TRUE(jackLibraryIsPipeWires()) << "the fixture runs this on PipeWire's libjack";
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    ::setenv("PIPEWIRE_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", scratch_.path().toLocal8Bit().constData(), 1);
    std::string why;
    const std::vector<AudioOutputChoice> outputs = reachableAudioOutputs(why, JackLookup::Glance);
    ASSERT_FALSE(outputs.empty()) << why;
    EXPECT_EQ(outputs.front().driver, "jack");
    for (const AudioOutputChoice& output : outputs) {
        EXPECT_NE(output.driver, "pulseaudio") << "no PulseAudio server answers in this folder";
    }
    SoundService sound(nullptr, scratch_.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(test::eventually(
        [&] {
            QCoreApplication::processEvents();
            return sound.state() == SoundService::State::Off;
        },
        10s))
        << sound.unavailableReason().toStdString();
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s))
        << sound.unavailableReason().toStdString();
    EXPECT_EQ(sound.outputLabel(), QStringLiteral("JACK"));
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::unsetenv("PIPEWIRE_RUNTIME_DIR");
}

// No JACK server answers: the sound goes to PipeWire's PulseAudio server, and what its sink
// plays is recorded from the sink's monitor (pw-record) and measured.
TEST_F(SoundOnPipeWire, PulseSideATapIsHeardThroughPipeWiresPulseAudioServerAtItsTunedPitch) {
    constexpr double rate = 48000.0;
    QProcess recorder;
    recorder.start(QStringLiteral("pw-record"),
                   {QStringLiteral("--target"), QStringLiteral("velqora-null"), QStringLiteral("-P"),
                    QStringLiteral("stream.capture.sink=true"), QStringLiteral("--rate"),
                    QStringLiteral("48000"), QStringLiteral("--channels"), QStringLiteral("1"),
                    QStringLiteral("--format"), QStringLiteral("f32"), QStringLiteral("-")});
    ASSERT_TRUE(recorder.waitForStarted(10000)) << "pw-record (pipewire-bin) did not start";

    SoundService sound(nullptr, scratch_.filePath(QStringLiteral("cache")));
    sound.setProgram(soundProgramIndex("Sitar"));  // one steady plucked tone to measure
    std::vector<int> cents(12, 0);
    cents[9] = 23;
    sound.setTuning(cents);
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s))
        << sound.unavailableReason().toStdString();
    EXPECT_EQ(sound.outputLabel(), QStringLiteral("PipeWire"));
    ASSERT_TRUE(test::eventually([&] { return sound.isInTune(); }, 60s));

    std::vector<float> heard;
    const auto readSome = [&] {
        recorder.waitForReadyRead(100);
        const QByteArray bytes = recorder.readAllStandardOutput();
        const std::size_t at = heard.size();
        heard.resize(at + static_cast<std::size_t>(bytes.size()) / sizeof(float));
        std::memcpy(heard.data() + at, bytes.constData(), (heard.size() - at) * sizeof(float));
    };
    // The key once the sound's stream has played two seconds: PipeWire's PulseAudio server
    // matches a new stream's rate to its sink's clock by resampling it a little at first.
    readSome();
    const std::size_t on = heard.size();
    ASSERT_TRUE(test::eventually(
        [&] {
            readSome();
            return heard.size() > on + static_cast<std::size_t>(2 * rate);
        },
        10s));
    const std::size_t pressed = heard.size();
    sound.noteOn(69, 100);
    const auto onset = [&] {
        for (std::size_t i = pressed; i < heard.size(); ++i) {
            if (std::abs(heard[i]) > 0.01f) {
                return i;
            }
        }
        return heard.size();
    };
    ASSERT_TRUE(test::eventually(
        [&] {
            readSome();
            return heard.size() > onset() + static_cast<std::size_t>(rate);
        },
        20s))
        << "the key was not heard on the sink";
    sound.noteOff(69);
    recorder.kill();
    recorder.waitForFinished(5000);
    const auto steady = std::span<const float>(heard).subspan(onset() + static_cast<std::size_t>(rate / 2),
                                                              static_cast<std::size_t>(rate * 0.4));
    const double expected = tunedFrequency(69, 23);
    const double off = centsBetween(measurePitch(steady, rate, expected), expected);
    std::printf("PipeWire's PulseAudio server: A4 at +23 \u00A2 sounds %+.2f \u00A2 from its tuned pitch\n",
                off);
    EXPECT_NEAR(off, 0.0, 1.0);
}

}  // namespace
}  // namespace velqora
