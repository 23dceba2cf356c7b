#include "midi/QuietLibraries.h"

#if VELQORA_MIDI_ALSA
#include <alsa/asoundlib.h>
#endif
#if VELQORA_MIDI_JACK
#include <jack/jack.h>
#endif

#include <mutex>

namespace velqora {

namespace {

#if VELQORA_MIDI_JACK
void ignoreJackText(const char*) {}
#endif

#if VELQORA_MIDI_ALSA
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

void silenceMidiLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
#if VELQORA_MIDI_JACK
        jack_set_error_function(&ignoreJackText);
        jack_set_info_function(&ignoreJackText);
#endif
#if VELQORA_MIDI_ALSA
        snd_lib_error_set_handler(&ignoreAlsaError);
#endif
    });
}

}  // namespace velqora
