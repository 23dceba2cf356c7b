#include "sound/SoundSynth.h"

#include <fluidsynth.h>
#include <glib.h>

#include <QCoreApplication>
#include <cmath>
#include <vector>

#include "sound/KeyPitches.h"
#include "sound/PitchEstimate.h"
#include "sound/SoundFontFile.h"
#include "sound/SynthTuning.h"

namespace velqora {

namespace {

// The tuning program every channel plays on.
constexpr int tuningBank = 0;
constexpr int tuningProgram = 0;
constexpr int melodyChannel = 0;

// Keys outside this range are too low or too high to measure reliably in a short stretch;
// they take the detune of the nearest key measured, which most often plays the same sample.
constexpr int lowestMeasuredKey = 28;
constexpr int highestMeasuredKey = 103;
// A measured detune beyond this is not the sample's but a partial the meter caught.
constexpr double largestBelievableDetune = 45.0;
// Many programs bend their pitch for the first few tenths of a second (a plucked string settles,
// a reed finds its note) and some slide on slowly or sway with a vibrato after that. What is
// measured is the tone a held note settles on: from half a second on, for long enough to take
// a vibrato's centre.
constexpr double steadyAfterSeconds = 0.5;
constexpr double steadySeconds = 0.6;
// The meter looks this far either side of the equal-tempered pitch.
constexpr double searchedCents = largestBelievableDetune + 5.0;

}  // namespace

void silenceSoundLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        // FluidSynth tries a file its own reader refuses with the DLS reader of libinstpatch,
        // which complains through GLib's log of the process (a damaged soundfont is the
        // window's to explain).
        g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

SoundSynth::SoundSynth(double sampleRate, const std::string& soundFont)
    : sampleRate_(sampleRate), soundFont_(soundFont) {
    silenceSoundLibrary();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        return;
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    // Dry: chorus wobbles the pitch and a reverb tail carries the pitch before a retune, and
    // this sound is for hearing the tuning.
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    // Only the samples of the presets played are read into memory, when they are selected: a
    // large soundfont is ready in a moment and keeps little.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // Checked first: FluidSynth would wait for ever on a FIFO and read anything it is given.
    problem_ = soundFontProblem(soundFont);
    if (!problem_.isEmpty()) {
        return;
    }
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        problem_ = QCoreApplication::translate("velqora::SoundFontFile", "the synthesizer could not be made");
        return;
    }
    if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        problem_ = QCoreApplication::translate("velqora::SoundFontFile",
                                               "FluidSynth cannot read the instruments in it");
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        applyTuning();
    }
    const int channels = fluid_synth_count_midi_channels(synth_);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_synth_activate_tuning(synth_, channel, tuningBank, tuningProgram, 1);
    }
    ready_ = true;
}

SoundSynth::~SoundSynth() {
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
    }
}

void SoundSynth::applyTuning() {
    std::array<double, 128> pitch = soundingKeyPitches(tuning_, detune_);
    fluid_synth_activate_key_tuning(synth_, tuningBank, tuningProgram, "VELQORA", pitch.data(), 1);
}

void SoundSynth::setTuning(std::span<const int, 12> cents) {
    if (synth_ == nullptr) {
        return;
    }
    const std::lock_guard lock(mutex_);
    tuning_ = synthOctaveTuning(cents);
    applyTuning();
}

void SoundSynth::setProgram(int program, const KeyDetune& detune) {
    if (!ready_ || program < 0 || program > 127) {
        return;
    }
    const std::lock_guard lock(mutex_);
    program_ = program;
    detune_ = detune;
    fluid_synth_program_change(synth_, melodyChannel, program);
    applyTuning();
}

int SoundSynth::program() const {
    const std::lock_guard lock(mutex_);
    return program_;
}

void SoundSynth::noteOn(int key, int velocity) {
    if (ready_ && key >= 0 && key <= 127 && velocity > 0 && velocity <= 127) {
        fluid_synth_noteon(synth_, melodyChannel, key, velocity);
    }
}

void SoundSynth::noteOff(int key) {
    if (ready_ && key >= 0 && key <= 127) {
        fluid_synth_noteoff(synth_, melodyChannel, key);
    }
}

void SoundSynth::applyMidi(std::span<const std::uint8_t> message) {
    // A message too short for its kind is ignored; so is every kind not handled here.
    if (message.size() < 3 || (message[0] & 0x80) == 0) {
        return;
    }
    const std::uint8_t kind = message[0] & 0xF0;
    const int data1 = message[1] & 0x7F;
    const int data2 = message[2] & 0x7F;
    switch (kind) {
        case 0x90:
            if (data2 > 0) {
                noteOn(data1, data2);
                break;
            }
            [[fallthrough]];  // a note-on at velocity 0 is how many controllers say note-off
        case 0x80:
            noteOff(data1);
            break;
        case 0xB0:
            switch (data1) {
                case 1:   // modulation
                case 64:  // sustain
                    controlChange(data1, data2);
                    break;
                case 120:  // All Sound Off
                    controlChange(64, 0);
                    allSoundsOff();
                    break;
                case 123:  // All Notes Off
                    allNotesOff();
                    break;
                default:
                    break;
            }
            break;
        case 0xE0:  // the wheel, ±2 semitones (the synthesizer's default range)
            pitchBend(data2 << 7 | data1);
            break;
        default:
            break;
    }
}

void SoundSynth::controlChange(int controller, int value) {
    if (ready_ && controller >= 0 && controller <= 127 && value >= 0 && value <= 127) {
        fluid_synth_cc(synth_, melodyChannel, controller, value);
    }
}

void SoundSynth::pitchBend(int value) {
    if (ready_ && value >= 0 && value <= 16383) {
        fluid_synth_pitch_bend(synth_, melodyChannel, value);
    }
}

void SoundSynth::allNotesOff() {
    if (ready_) {
        fluid_synth_all_notes_off(synth_, -1);
    }
}

void SoundSynth::allSoundsOff() {
    if (ready_) {
        fluid_synth_all_sounds_off(synth_, -1);
    }
}

void SoundSynth::render(float* left, float* right, int frames) {
    if (synth_ != nullptr && frames > 0) {
        fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
    }
}

KeyDetune measureKeyDetune(const std::string& soundFont, double sampleRate, int program) {
    KeyDetune detune{};
    SoundSynth synth(sampleRate, soundFont);
    if (!synth.isReady()) {
        return detune;
    }
    synth.setProgram(program, detune);
    const auto onset = static_cast<std::size_t>(sampleRate * steadyAfterSeconds);
    const std::size_t frames = onset + static_cast<std::size_t>(sampleRate * steadySeconds);
    std::vector<float> left;
    std::vector<float> right;
    std::array<bool, 128> measured{};
    for (int key = lowestMeasuredKey; key <= highestMeasuredKey; ++key) {
        left.assign(frames, 0.0f);
        right.assign(frames, 0.0f);
        synth.noteOn(key, 100);
        synth.render(left.data(), right.data(), static_cast<int>(frames));
        // Silenced at once, so that the next key sounds alone.
        synth.allSoundsOff();
        const double expected = tunedFrequency(key, 0.0);
        const double hz =
            measurePitch(std::span<const float>(left).subspan(onset), sampleRate, expected, searchedCents);
        if (hz > 0.0) {
            const double cents = centsBetween(hz, expected);
            if (std::abs(cents) <= largestBelievableDetune) {
                detune[static_cast<std::size_t>(key)] = cents;
                measured[static_cast<std::size_t>(key)] = true;
            }
        }
    }
    // Keys not measured take their nearest measured neighbour's detune.
    for (int key = 0; key < 128; ++key) {
        if (measured[static_cast<std::size_t>(key)]) {
            continue;
        }
        for (int distance = 1; distance < 128; ++distance) {
            const int below = key - distance;
            const int above = key + distance;
            if (below >= 0 && measured[static_cast<std::size_t>(below)]) {
                detune[static_cast<std::size_t>(key)] = detune[static_cast<std::size_t>(below)];
                break;
            }
            if (above < 128 && measured[static_cast<std::size_t>(above)]) {
                detune[static_cast<std::size_t>(key)] = detune[static_cast<std::size_t>(above)];
                break;
            }
        }
    }
    return detune;
}

}  // namespace velqora
