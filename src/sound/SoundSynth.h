#pragma once

#include <fluidsynth/types.h>

#include <QString>
#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

namespace velqora {

// How far, in cents, each MIDI key of a program sounds from its equal-tempered pitch when the
// synthesizer is untuned: the recordings in a soundfont are a few cents sharp or flat, and
// differently so from one sample to the next.
using KeyDetune = std::array<double, 128>;

// One FluidSynth synthesizer with the General MIDI soundfont. Every key plays on a key tuning
// made from the twelve offsets and the soundfont's detune, so that what sounds is the tuned
// pitch itself. Its calls are safe from any thread (FluidSynth's own lock and one of ours);
// an audio output renders from it, and tests render from it offline through render().
class SoundSynth {
  public:
    // Loads `soundFont`; isReady() tells whether that worked.
    explicit SoundSynth(double sampleRate, const std::string& soundFont);
    ~SoundSynth();
    SoundSynth(const SoundSynth&) = delete;
    SoundSynth& operator=(const SoundSynth&) = delete;

    bool isReady() const { return ready_; }
    // Why the soundfont was not loaded, in words for the window; empty when it was.
    const QString& problem() const { return problem_; }
    double sampleRate() const { return sampleRate_; }
    const std::string& soundFont() const { return soundFont_; }

    // The twelve offsets of C ... B (whole cents as the editor holds them). Sounding notes
    // take the new pitch at once.
    void setTuning(std::span<const int, 12> cents);
    // A General MIDI program number (0 ... 127) for every note from now on, with the detune
    // of its keys (measureKeyDetune), which the tuning then cancels.
    void setProgram(int program, const KeyDetune& detune);
    int program() const;

    // A MIDI message from outside (a controller, or a key of the window), the one place where
    // such messages reach the synthesizer; any channel plays the melody channel. Safe in an
    // audio callback: FluidSynth's own calls, nothing of ours that waits or allocates.
    void applyMidi(std::span<const std::uint8_t> message);

    void noteOn(int key, int velocity);
    void noteOff(int key);
    void allNotesOff();
    // A controller of the melody channel (sustain, modulation, All Notes Off ...), 0 ... 127.
    void controlChange(int controller, int value);
    // The pitch wheel, 0 ... 16383 with 8192 at rest; the synthesizer bends ±2 semitones.
    void pitchBend(int value);
    // Silences at once, releases and all.
    void allSoundsOff();

    // Renders the next `frames` frames into two channels (FluidSynth's float rendering).
    void render(float* left, float* right, int frames);

    // For the audio output that plays this synthesizer.
    fluid_settings_t* settings() const { return settings_; }
    fluid_synth_t* handle() const { return synth_; }

  private:
    void applyTuning();  // with mutex_ held

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    double sampleRate_;
    std::string soundFont_;
    bool ready_ = false;
    QString problem_;

    mutable std::mutex mutex_;
    std::array<double, 12> tuning_{};
    KeyDetune detune_{};
    int program_ = 0;
};

// Names the way measureKeyDetune measures, so that a detune kept from another way is not used.
inline constexpr int keyDetuneMeasure = 2;

// Plays every key of `program` untuned on a synthesizer of its own and measures how far each
// sounds from equal temperament. Takes a few tenths of a second: never on the UI thread.
KeyDetune measureKeyDetune(const std::string& soundFont, double sampleRate, int program);

// FluidSynth reports through a process-wide log; the program prints nothing, so it is silenced
// (once, before the first synthesizer).
void silenceSoundLibrary();

}  // namespace velqora
