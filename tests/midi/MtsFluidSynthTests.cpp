// The MIDI Tuning Standard messages heard through a real receiver: FluidSynth takes each form
// as a synthesizer would from its MIDI input, renders notes offline, and the pitch of what it
// played is measured. Each note is measured untuned first on the same synthesizer, so the
// soundfont's own detune of its samples cancels out.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "midi/MtsMessages.h"
#include "sound/SoundSynth.h"
#include "support/PitchMeter.h"
#include "support/TestSoundFonts.h"

namespace velqora {
namespace {

constexpr double rate = 48000.0;
constexpr int channel = 0;
constexpr int sitar = 104;  // General MIDI: a plucked tone without vibrato, one pitch to measure
constexpr int receiverDevice = 16;

using Messages = std::vector<std::vector<std::uint8_t>>;

// One FluidSynth as a synthesizer on a MIDI input: device ID 16, the General MIDI soundfont.
class Receiver {
  public:
    explicit Receiver(const std::string& font) {
        silenceSoundLibrary();
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.device-id", receiverDevice);
        synth_ = new_fluid_synth(settings_);
        ready_ = synth_ && fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED &&
                 fluid_synth_program_change(synth_, channel, sitar) == FLUID_OK;
    }
    ~Receiver() {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    bool ready() const { return ready_; }

    // A message as it comes in from MIDI: the library takes it without F0 and F7.
    // Returns whether the synthesizer took it as one of its own.
    bool take(const std::vector<std::uint8_t>& message) {
        if (message.size() < 2 || message.front() != 0xF0 || message.back() != 0xF7) {
            return false;
        }
        int handled = 0;
        const int result =
            fluid_synth_sysex(synth_, reinterpret_cast<const char*>(message.data() + 1),
                              static_cast<int>(message.size() - 2), nullptr, nullptr, &handled, 0);
        return result == FLUID_OK && handled != 0;
    }

    // A control change as it comes in from MIDI on its channel (three bytes, Bn cc value).
    // Returns whether it was one.
    bool takeControlChange(const std::vector<std::uint8_t>& message) {
        if (message.size() != 3 || (message[0] & 0xF0) != 0xB0) {
            return false;
        }
        return fluid_synth_cc(synth_, message[0] & 0x0F, message[1], message[2]) == FLUID_OK;
    }

    // The tuning program select of the MIDI Tuning Standard (registered parameter 3), as a
    // sequencer sends it before playing a tuning the absolute forms wrote.
    void selectTuningProgram(int program) {
        fluid_synth_cc(synth_, channel, 101, 0);
        fluid_synth_cc(synth_, channel, 100, 3);
        fluid_synth_cc(synth_, channel, 6, program);
        fluid_synth_cc(synth_, channel, 101, 127);
        fluid_synth_cc(synth_, channel, 100, 127);
    }

    // The frequency `key` sounds at, held for 0.55 s and measured after its attack.
    double heard(int key, double nearHz) {
        std::vector<float> left(static_cast<std::size_t>(rate * 0.55));
        std::vector<float> right(left.size());
        fluid_synth_noteon(synth_, channel, key, 100);
        fluid_synth_write_float(synth_, static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        // Silenced at once rather than released: a plucked tone rings on for seconds after its
        // release, and its partials would sound under the next key measured.
        fluid_synth_all_sounds_off(synth_, channel);
        const auto steady = std::span<const float>(left).subspan(static_cast<std::size_t>(rate * 0.25));
        return measurePitch(steady, rate, nearHz, 120.0);
    }

    // The receiver's own bulk dump of tuning program `program`, as it answers a dump request
    // (without F0 and F7); empty when it gives none.
    std::vector<std::uint8_t> dumpOf(int program) {
        const char request[] = {0x7E, 0x7F, 0x08, 0x00, static_cast<char>(program)};
        std::vector<char> response(1024);
        int length = static_cast<int>(response.size());
        int handled = 0;
        if (fluid_synth_sysex(synth_, request, sizeof request, response.data(), &length, &handled, 0) !=
                FLUID_OK ||
            !handled) {
            return {};
        }
        return std::vector<std::uint8_t>(response.begin(), response.begin() + length);
    }

  private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool ready_ = false;
};

std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t shown = 40) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size() && at < shown; ++at) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X", bytes[at]);
        if (at != 0) {
            text += ' ';
        }
        text += byte;
    }
    return bytes.size() > shown ? text + " … (" + std::to_string(bytes.size()) + " bytes)" : text;
}

struct HeardCase {
    const char* what;
    MtsSettings settings;
    std::array<int, 12> before;   // sent whole first
    std::optional<int> liveNote;  // then a live edit of this pitch class to `after`
    std::array<int, 12> after;
    int program;                               // the tuning program the player selects (absolute forms)
    bool taken;                                // whether the receiver takes the messages as its own
    std::vector<std::pair<int, double>> keys;  // key, the cents it should sound off equal temperament
};

// Each test runs once a soundfont (testSoundFonts), named after it.
class MtsHeardByFluidSynth : public testing::TestWithParam<test::TestSoundFont> {
  protected:
    void SetUp() override {
        if (!test::isInstalled(GetParam())) {
            GTEST_SKIP() << test::notInstalledLine(GetParam());
        }
    }
    const char* font() const { return GetParam().path; }
};

TEST_P(MtsHeardByFluidSynth, EachFormRetunesTheKeysItShould) {
    const std::string font = this->font();
    const double a442 = 1200.0 * std::log2(442.0 / 440.0);  // +7.85 cents
    const std::array<int, 12> tuning = {0, -14, 0, 0, 80, 0, 0, 0, 0, 37, 0, -99};
    const std::array<int, 12> equal{};
    std::array<int, 12> liveA = equal;
    liveA[9] = -45;
    liveA[1] = 20;  // changed too, but not sent: the live edit is of A only
    const HeardCase cases[] = {
        {"2-byte octave tuning, every device",
         {MtsFormat::octave2Byte},
         tuning,
         std::nullopt,
         {},
         0,
         true,
         {{61, -14.0}, {69, 37.0}, {64, 80.0}, {71, -99.0}, {60, 0.0}}},
        {"2-byte octave tuning to the receiver's device",
         {MtsFormat::octave2Byte, receiverDevice},
         tuning,
         std::nullopt,
         {},
         0,
         true,
         {{73, -14.0}, {57, 37.0}}},
        {"1-byte octave tuning: +80 is said as +63",
         {MtsFormat::octave1Byte},
         tuning,
         std::nullopt,
         {},
         0,
         true,
         {{61, -14.0}, {69, 37.0}, {64, 63.0}, {71, -64.0}}},
        {"single-note changes of all 128 keys, program 5, A4 = 442 Hz",
         {MtsFormat::singleNote, receiverDevice, 5, 442.0},
         tuning,
         std::nullopt,
         {},
         5,
         true,
         {{61, -14.0 + a442}, {69, 37.0 + a442}, {64, 80.0 + a442}, {48, a442}}},
        {"single-note change of A's keys after the whole tuning, program 9",
         {MtsFormat::singleNote, receiverDevice, 9, 440.0},
         equal,
         9,
         liveA,
         9,
         true,
         {{69, -45.0}, {81, -45.0}, {45, -45.0}, {61, 0.0}}},
        {"a live edit in the bulk dump's form with single-note changes on",
         {MtsFormat::bulkDump, receiverDevice, 9, 440.0, true},
         equal,
         9,
         liveA,
         9,
         true,  // the change; the dump before it is not taken (see below)
         {{69, -45.0}, {57, -45.0}, {61, 0.0}}},
        {"single-note changes to another device: not the receiver's",
         {MtsFormat::singleNote, 3, 7, 440.0},
         tuning,
         std::nullopt,
         {},
         7,
         false,
         {{61, 0.0}, {69, 0.0}}},
    };
    for (const HeardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Receiver receiver(font);
        ASSERT_TRUE(receiver.ready());
        std::vector<double> untuned;
        for (const auto& [key, cents] : c.keys) {
            untuned.push_back(receiver.heard(key, tunedFrequency(key, 0.0)));
            ASSERT_GT(untuned.back(), 0.0) << "key " << key;
        }
        Messages sent = mtsTuningMessages(c.settings, c.before, "Heard");
        if (c.liveNote) {
            const Messages live = mtsLiveEditMessages(c.settings, c.after, *c.liveNote, "Heard");
            sent.insert(sent.end(), live.begin(), live.end());
        }
        for (const auto& message : sent) {
            // FluidSynth takes no bulk dump (it only answers requests for one).
            const bool dump = message[1] == 0x7E;
            EXPECT_EQ(receiver.take(message), c.taken && !dump) << hex(message);
        }
        if (c.program != 0) {
            receiver.selectTuningProgram(c.program);
        }
        std::string line =
            std::string(GetParam().name) + ", " + c.what + ": " + hex(sent.back(), 24) + " \u2192";
        for (std::size_t at = 0; at < c.keys.size(); ++at) {
            const auto [key, intended] = c.keys[at];
            const double expectedHz = untuned[at] * std::exp2(intended / 1200.0);
            const double cents = centsBetween(receiver.heard(key, expectedHz), untuned[at]);
            // FluidSynth 2.3 keeps the whole cents of a pitch and drops the fraction, so a pitch
            // the 14-bit value puts a hair below the intended one sounds a cent lower: the cent
            // below the intended one is as right as the intended one.
            const double centBelow = std::ceil(intended) - 1.0;
            const bool close = std::fabs(cents - intended) <= 1.0 || std::fabs(cents - centBelow) <= 1.0;
            EXPECT_TRUE(close) << "key " << key << " sounds " << cents << " cents off, not " << intended;
            char heard[64];
            std::snprintf(heard, sizeof heard, " key %d %+.2f\u00A2", key, cents);
            line += heard;
        }
        std::printf("%s\n", line.c_str());
    }
}

// FluidSynth answers a bulk dump request with a dump of its own but takes none. So the dump
// is checked against its layout: the tuning goes in as single-note changes, which it takes,
// and the frequency data of its answer must be those of the program's bulk dump.
TEST_P(MtsHeardByFluidSynth, TheBulkDumpHoldsTheFrequenciesTheReceiversOwnDumpHolds) {
    const std::string font = this->font();
    const std::array<int, 12> tuning = {0, -14, 0, 0, 80, 0, 0, 0, 0, 37, 0, -99};
    struct Case {
        int program;
        double a4;
    };
    for (const Case& c : {Case{7, 440.0}, Case{100, 442.0}, Case{0, 480.0}}) {
        SCOPED_TRACE("program " + std::to_string(c.program) + ", A4 " + std::to_string(c.a4));
        Receiver receiver(font);
        ASSERT_TRUE(receiver.ready());
        const MtsSettings settings{MtsFormat::singleNote, mtsAllDevices, c.program, c.a4};
        for (const auto& message : mtsTuningMessages(settings, tuning, "Dumped")) {
            ASSERT_TRUE(receiver.take(message));
        }
        const std::vector<std::uint8_t> theirs = receiver.dumpOf(c.program);
        ASSERT_EQ(theirs.size(), 406u);
        const std::vector<std::uint8_t> ours =
            buildBulkDumpMessage(tuning, "Dumped", mtsAllDevices, c.program, c.a4);
        // Layout: 7E, device, 08 01, program, 16 name bytes, 128 × 3 frequency bytes, checksum.
        EXPECT_EQ(theirs[0], ours[1]);
        EXPECT_EQ(std::vector<std::uint8_t>(theirs.begin() + 2, theirs.begin() + 5),
                  std::vector<std::uint8_t>(ours.begin() + 3, ours.begin() + 6));
        for (int key = 0; key < 128; ++key) {
            const auto at = static_cast<std::size_t>(21 + 3 * key);
            EXPECT_EQ(std::vector<std::uint8_t>(theirs.begin() + at, theirs.begin() + at + 3),
                      std::vector<std::uint8_t>(ours.begin() + at + 1, ours.begin() + at + 4))
                << "key " << key;
        }
    }
}

// FluidSynth keeps a single-note change in its tuning program and plays it only once the
// channel has chosen that program. With "Select the tuning program on channel" set, the send
// itself chooses it; without, the change is stored and not heard.
TEST_P(MtsHeardByFluidSynth, SingleNoteChangesAreHeardOnceTheSendChoosesTheirProgram) {
    const std::string font = this->font();
    const std::array<int, 12> tuning = {0, -14, 0, 0, 80, 0, 0, 0, 0, 37, 0, -99};
    struct Case {
        const char* what;
        int selectChannel;
        std::vector<std::pair<int, double>> keys;  // key, the cents it should sound
    };
    const Case cases[] = {
        {"no program chosen", mtsSelectProgramOff, {{69, 0.0}, {61, 0.0}}},
        {"the program chosen on channel 1", 1, {{69, 37.0}, {61, -14.0}, {64, 80.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Receiver receiver(font);
        ASSERT_TRUE(receiver.ready());
        std::vector<double> untuned;
        for (const auto& [key, cents] : c.keys) {
            untuned.push_back(receiver.heard(key, tunedFrequency(key, 0.0)));
            ASSERT_GT(untuned.back(), 0.0) << "key " << key;
        }
        MtsSettings settings{MtsFormat::singleNote, receiverDevice, 5, 440.0};
        settings.selectProgramChannel = c.selectChannel;
        int controlChanges = 0;
        for (const auto& message : mtsTuningMessages(settings, tuning, "Heard")) {
            if (receiver.takeControlChange(message)) {
                ++controlChanges;
            } else {
                EXPECT_TRUE(receiver.take(message)) << hex(message);
            }
        }
        EXPECT_EQ(controlChanges, c.selectChannel == mtsSelectProgramOff ? 0 : 5);
        for (std::size_t at = 0; at < c.keys.size(); ++at) {
            const auto [key, intended] = c.keys[at];
            const double cents =
                centsBetween(receiver.heard(key, untuned[at] * std::exp2(intended / 1200.0)), untuned[at]);
            const double centBelow = std::ceil(intended) - 1.0;
            EXPECT_TRUE(std::fabs(cents - intended) <= 1.0 || std::fabs(cents - centBelow) <= 1.0)
                << "key " << key << " sounds " << cents << " cents off, not " << intended;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachSoundFont, MtsHeardByFluidSynth, testing::ValuesIn(test::testSoundFonts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velqora
