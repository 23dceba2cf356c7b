#include "sound/AudioOutputs.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <jack/jack.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

#include "midi/QuietLibraries.h"
#include "midi/SharedJackClient.h"
#include "sound/JackPresence.h"
#include "sound/SoundSynth.h"

namespace velqora {

namespace {

constexpr double usualSampleRate = 48000.0;
// Outside JACK the program picks the buffer: three periods of 256 frames.
constexpr int periodFrames = 256;
constexpr int periodCount = 3;

// The rate of the JACK server that runs now, or 0 when none does (none is started). Asked
// through the program's one client, which keeps libjack from meeting a dead server's client.
double runningJackSampleRate() { return SharedJackClient::instance().serverSampleRate(); }

std::string runtimeDirectory() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    return dir != nullptr ? dir : "";
}

// A PulseAudio server (PipeWire's among them) that takes connections: a server named in
// PULSE_SERVER counts as reachable as written; otherwise the usual socket must accept.
bool pulseReachable() {
    if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
        return true;
    }
    const std::string dir = runtimeDirectory();
    return !dir.empty() && socketAccepts(dir + "/pulse/native");
}

bool pipewireRuns() {
    const std::string dir = runtimeDirectory();
    return !dir.empty() && socketAccepts(dir + "/pipewire-0");
}

bool alsaHasSoundCard() {
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

}  // namespace

std::vector<AudioOutputChoice> reachableAudioOutputs(std::string& why, JackLookup jack) {
    silenceMidiLibraries();
    std::vector<AudioOutputChoice> outputs;
    if (jack == JackLookup::Glance) {
        if (jackServerVisible()) {
            outputs.push_back({"jack", "JACK", usualSampleRate});
        }
    } else if (const double rate = runningJackSampleRate(); rate > 0.0) {
        outputs.push_back({"jack", "JACK", rate});
    }
    if (pulseReachable()) {
        outputs.push_back({"pulseaudio", pipewireRuns() ? "PipeWire" : "PulseAudio", usualSampleRate});
    }
    if (alsaHasSoundCard()) {
        outputs.push_back({"alsa", "ALSA", usualSampleRate});
    }
    why = outputs.empty()
              ? QT_TRANSLATE_NOOP("velqora::SoundService",
                                  "No audio output: no JACK server runs, neither PipeWire nor PulseAudio "
                                  "answers, and ALSA finds no sound card.")
              : "";
    return outputs;
}

fluid_audio_driver_t* startAudioOutput(const AudioOutputChoice& choice, SoundSynth& synth) {
    if (!synth.isReady()) {
        return nullptr;
    }
    fluid_settings_t* settings = synth.settings();
    fluid_settings_setstr(settings, "audio.driver", choice.driver.c_str());
    fluid_settings_setint(settings, "audio.period-size", periodFrames);
    fluid_settings_setint(settings, "audio.periods", periodCount);
    fluid_settings_setstr(settings, "audio.pulseaudio.media-role", "music");
    return new_fluid_audio_driver(settings, synth.handle());
}

void stopAudioOutput(fluid_audio_driver_t* driver) {
    if (driver != nullptr) {
        delete_fluid_audio_driver(driver);
    }
}

}  // namespace velqora
