#pragma once

#include <jack/jack.h>

#include <string>

namespace velqora::test {

// A JACK client of the test's own on the running server (never one started for it), with one
// MIDI input named "in"; `port` is null when the client could not be opened or the port not made.
// Tests check that nothing is printed, and libjack would report a missing server on stderr.
struct QuietJackClient {
    jack_client_t* client = nullptr;
    jack_port_t* port = nullptr;
};

inline QuietJackClient openQuietMidiInputClient(const std::string& clientName) {
    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
    jack_status_t status{};
    QuietJackClient opened;
    opened.client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (opened.client) {
        opened.port = jack_port_register(opened.client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    }
    return opened;
}

}  // namespace velqora::test
