#pragma once

#include <fluidsynth/types.h>

#include <string>
#include <vector>

namespace velqora {

class SoundSynth;

// One way out to the speakers, through one of FluidSynth's own audio drivers.
struct AudioOutputChoice {
    std::string driver;  // FluidSynth's name: "jack", "pulseaudio", "alsa"
    std::string label;   // as the switch's tooltip shows it
    double sampleRate;   // the rate the synthesizer must render at for it
};

// How hard to look for a JACK server: a glance at its socket joins nothing; asking it (to learn
// its rate) opens and closes a client on it.
enum class JackLookup { Glance, Ask };

// The outputs reachable now, best first: JACK when a server runs, then PipeWire or PulseAudio
// (both through the PulseAudio protocol), then ALSA when the system has a sound card. Opens no
// audio device; it may wait on a JACK server, so never on the UI thread. Empty: `why` says.
std::vector<AudioOutputChoice> reachableAudioOutputs(std::string& why, JackLookup jack);

// The name the sound's JACK client takes.
inline constexpr const char* soundJackClientName = "VELQORA Sound";

// Plays `synth` through `choice`; null when the driver could not start. On JACK the ports are
// connected to the system's playback ports once, as the driver starts, and left to the
// patchbay after that. Never on the UI thread (a driver may take a while to start and stop).
fluid_audio_driver_t* startAudioOutput(const AudioOutputChoice& choice, SoundSynth& synth);
void stopAudioOutput(fluid_audio_driver_t* driver);

}  // namespace velqora
