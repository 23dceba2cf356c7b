#include "midi/QuietLibraries.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <mutex>

namespace velqora {

namespace {

void ignoreJackText(const char*) {}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceMidiLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function(&ignoreJackText);
        jack_set_info_function(&ignoreJackText);
        snd_lib_error_set_handler(&ignoreAlsaError);
    });
}

}  // namespace velqora
