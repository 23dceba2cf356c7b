#pragma once

#include <jack/jack.h>

#include <string>
#include <vector>

namespace velqora::test {

// What a patchbay sees on the server, asked through a JACK client of the test's own.
class Patchbay {
  public:
    Patchbay() : client_(jack_client_open("velqora-patchbay", JackNoStartServer, nullptr)) {}
    ~Patchbay() {
        if (client_) {
            jack_client_close(client_);
        }
    }
    Patchbay(const Patchbay&) = delete;
    Patchbay& operator=(const Patchbay&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    // Every port whose client name starts with `prefix`.
    std::vector<std::string> portsOf(const std::string& prefix) const {
        return names(jack_get_ports(client_, ("^" + prefix).c_str(), nullptr, 0));
    }
    std::vector<std::string> connectionsOf(const std::string& port) const {
        const jack_port_t* found = jack_port_by_name(client_, port.c_str());
        return found ? names(jack_port_get_all_connections(client_, found)) : std::vector<std::string>{};
    }
    bool connect(const std::string& from, const std::string& to) {
        return jack_connect(client_, from.c_str(), to.c_str()) == 0;
    }

  private:
    static std::vector<std::string> names(const char** list) {
        std::vector<std::string> out;
        for (const char** name = list; name && *name; ++name) {
            out.emplace_back(*name);
        }
        if (list) {
            jack_free(static_cast<void*>(list));
        }
        return out;
    }

    jack_client_t* client_;
};

}  // namespace velqora::test
