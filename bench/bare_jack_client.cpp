// The least a JACK MIDI client can be, for the benchmarks to hold ours against:
//
//   velqora_bench_bare_jack_client idle DESTINATION
//       a client with one MIDI output port connected to DESTINATION, whose process callback
//       only clears the port's buffer; it lives until its standard input closes.
//   velqora_bench_bare_jack_client send DESTINATION
//       the same client writes the twelve messages of a whole KORG scale in its first cycle
//       connected to DESTINATION and ends once they were written, as `velqora --send` does.
//
// No Qt, no threads of its own, nothing looked up that the request does not need.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace {

jack_port_t* port = nullptr;
const char* destination = nullptr;
std::atomic<bool> sending{false};
std::atomic<bool> sent{false};

// Twelve KORG user-scale messages (slot 0, every note 0 cents).
std::array<std::array<std::uint8_t, 14>, 12> messages() {
    std::array<std::array<std::uint8_t, 14>, 12> all{};
    for (std::uint8_t note = 0; note < 12; ++note) {
        all[note] = {0xF0, 0x42, 0x30, 0x68, 0x43, 0x0F, 0x00, 0x00, 0x26, note, 0x00, 0x00, 0x00, 0xF7};
    }
    return all;
}
const auto scale = messages();

int process(jack_nframes_t frames, void*) {
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    if (sending.load(std::memory_order_acquire) && !sent.load(std::memory_order_relaxed) &&
        jack_port_connected_to(port, destination)) {
        for (const auto& message : scale) {
            jack_midi_event_write(buffer, 0, message.data(), message.size());
        }
        sent.store(true, std::memory_order_release);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "idle") != 0 && std::strcmp(argv[1], "send") != 0)) {
        return 2;
    }
    destination = argv[2];
    jack_client_t* client = jack_client_open("bare-client", JackNoStartServer, nullptr);
    if (!client) {
        return 1;
    }
    port = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, &process, nullptr);
    if (!port || jack_activate(client) != 0 || jack_connect(client, jack_port_name(port), destination) != 0) {
        jack_client_close(client);
        return 1;
    }
    if (std::strcmp(argv[1], "send") == 0) {
        sending.store(true, std::memory_order_release);
        while (!sent.load(std::memory_order_acquire)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The cycle that carried them has ended once the next one began.
        const jack_nframes_t written = jack_last_frame_time(client);
        while (jack_last_frame_time(client) == written) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    } else {
        char byte;
        while (::read(0, &byte, 1) > 0) {
        }
    }
    jack_deactivate(client);
    jack_client_close(client);
    return 0;
}
