/*
 * Opens a client on a running JACK server and uses it to look up, connect and disconnect ports
 * that other clients own. Every query goes to the server's graph by full port name, so no port
 * handle is kept between calls. The one piece of state that changes is the stop flag, set from
 * libjack's thread and read by callers before they ask anything else.
 */
#include "midi/JackWatch.h"

#include <jack/jack.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "midi/QuietLibraries.h"

namespace velqora {

namespace {

// JACK hands out "<name>-01", "<name>-02", ... when the client name is taken.
bool isOurClientName(std::string_view client, std::string_view wanted) {
    if (client == wanted) {
        return true;
    }
    // With "VELQORA" wanted, "VELQORA-01" goes on to the digit check, while "VELQORA-" is too
    // short and "VELQORA2" lacks the dash.
    if (client.size() <= wanted.size() + 1 || client.substr(0, wanted.size()) != wanted ||
        client[wanted.size()] != '-') {
        return false;
    }
    const std::string_view suffix = client.substr(wanted.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Owns a name array that libjack allocated, which must go back through jack_free. Null stands for
// an empty list, so loops test the pointer before the first entry.
struct JackList {
    const char** names;
    explicit JackList(const char** list) : names(list) {}
    ~JackList() {
        if (names) {
            jack_free(static_cast<void*>(names));
        }
    }
    JackList(const JackList&) = delete;
    JackList& operator=(const JackList&) = delete;
};

}  // namespace

std::unique_ptr<JackWatch> JackWatch::open(const std::string& clientName) {
    silenceMidiLibraries();
    jack_status_t status{};
    jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!client) {
        return nullptr;
    }
    // The callback keeps this raw address, so the object stays on the heap and its destructor
    // closes the client.
    std::unique_ptr<JackWatch> watch(new JackWatch(client));
    // Called on libjack's own thread: it touches nothing but the flag.
    jack_on_info_shutdown(
        client,
        [](jack_status_t, const char*, void* self) {
            static_cast<JackWatch*>(self)->stopped_.store(true, std::memory_order_release);
        },
        watch.get());
    return watch;
}

JackWatch::~JackWatch() { jack_client_close(client_); }

std::chrono::microseconds JackWatch::cycleDuration() const {
    const jack_nframes_t rate = jack_get_sample_rate(client_);
    const jack_nframes_t frames = jack_get_buffer_size(client_);
    if (rate == 0) {
        return std::chrono::milliseconds(50);
    }
    // 1024 frames at 48000 Hz give 21333 microseconds. The 64-bit constant keeps the product from
    // overflowing 32 bits.
    return std::chrono::microseconds(1'000'000LL * frames / rate);
}

bool JackWatch::portExists(const std::string& port) const {
    return jack_port_by_name(client_, port.c_str()) != nullptr;
}

bool JackWatch::isConnected(const std::string& from, const std::string& to) const {
    const jack_port_t* port = jack_port_by_name(client_, from.c_str());
    return port && jack_port_connected_to(port, to.c_str()) != 0;
}

bool JackWatch::connectOnly(const std::string& from, const std::string& to) {
    const jack_port_t* port = jack_port_by_name(client_, from.c_str());
    if (!port) {
        return false;
    }
    bool connected = false;
    // This variant also sees connections of ports that belong to other clients. The array is a
    // snapshot, so disconnecting inside the loop doesn't disturb it.
    const JackList connections(jack_port_get_all_connections(client_, port));
    for (const char** name = connections.names; name && *name; ++name) {
        if (to == *name) {
            connected = true;
        } else {
            jack_disconnect(client_, from.c_str(), *name);
        }
    }
    if (!connected) {
        const int result = jack_connect(client_, from.c_str(), to.c_str());
        // EEXIST means the connection was made in the meantime, which is the wanted result.
        connected = result == 0 || result == EEXIST;
    }
    return connected;
}

std::vector<std::string> JackWatch::outputPortsNamed(const std::string& clientName,
                                                     const std::string& portName) const {
    std::vector<std::string> found;
    const JackList ports(jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput));
    for (const char** name = ports.names; name && *name; ++name) {
        const std::string_view full(*name);
        // The first colon ends the client name; later ones belong to the port name.
        const std::size_t colon = full.find(':');
        if (colon != std::string_view::npos && full.substr(colon + 1) == portName &&
            isOurClientName(full.substr(0, colon), clientName)) {
            found.emplace_back(full);
        }
    }
    return found;
}

}  // namespace velqora
