#pragma once

// A sequencer client of the test's own with one output port, as a keyboard has: what it plays
// goes straight to its subscribers. Needs /dev/snd/seq.
#include <alsa/asoundlib.h>

#include <string>

namespace velqora::test {

// A keyboard's output port: what it plays goes to its subscribers.
class Controller {
  public:
    explicit Controller(const std::string& clientName) {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, clientName.c_str());
        port_ = snd_seq_create_simple_port(seq_, "out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_HARDWARE);
    }
    ~Controller() {
        if (seq_ != nullptr) {
            snd_seq_close(seq_);
        }
    }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    bool isOpen() const { return seq_ != nullptr && port_ >= 0; }
    snd_seq_addr_t address() const {
        return {static_cast<unsigned char>(snd_seq_client_id(seq_)), static_cast<unsigned char>(port_)};
    }
    // The controller's own subscription to `to`, as a program that connects itself makes it.
    bool subscribeTo(const snd_seq_addr_t& to) {
        return snd_seq_connect_to(seq_, port_, to.client, to.port) == 0;
    }

    // One event straight to the subscribers; true when the sequencer took it.
    bool noteOn(int channel, int key, int velocity) {
        return play([&](snd_seq_event_t& event) { snd_seq_ev_set_noteon(&event, channel, key, velocity); });
    }
    bool noteOff(int channel, int key, int velocity) {
        return play([&](snd_seq_event_t& event) { snd_seq_ev_set_noteoff(&event, channel, key, velocity); });
    }
    bool controlChange(int channel, int controller, int value) {
        return play(
            [&](snd_seq_event_t& event) { snd_seq_ev_set_controller(&event, channel, controller, value); });
    }
    bool pitchBend(int channel, int value) {
        return play([&](snd_seq_event_t& event) { snd_seq_ev_set_pitchbend(&event, channel, value); });
    }
    bool programChange(int channel, int program) {
        return play([&](snd_seq_event_t& event) { snd_seq_ev_set_pgmchange(&event, channel, program); });
    }

  private:
    template <typename Fill>
    bool play(Fill fill) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        fill(event);
        snd_seq_ev_set_source(&event, port_);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        return snd_seq_event_output_direct(seq_, &event) >= 0;
    }

    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
};

}  // namespace velqora::test
