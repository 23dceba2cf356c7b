#pragma once

#include <fluidsynth/types.h>

#include <string>
#include <vector>

namespace velqora {

class SoundSynth;

// One way out to the speakers: JACK through the program's own client (JackSoundOutput), the
// others through one of FluidSynth's own audio drivers.
struct AudioOutputChoice {
    std::string driver;  // "jack", or FluidSynth's name: "pulseaudio", "alsa"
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

// The sound's JACK ports, on the program's one client beside "MIDI OUT" and "MIDI IN".
inline constexpr const char* soundJackLeftPort = "VELQORA:Sound left";
inline constexpr const char* soundJackRightPort = "VELQORA:Sound right";

// Plays `synth` through FluidSynth's driver for `choice` (not JACK); null when the driver could
// not start. Never on the UI thread (a driver may take a while to start and stop).
fluid_audio_driver_t* startAudioOutput(const AudioOutputChoice& choice, SoundSynth& synth);
void stopAudioOutput(fluid_audio_driver_t* driver);

}  // namespace velqora
