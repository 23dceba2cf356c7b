#include "sound/JackPresence.h"

#include <dlfcn.h>
#include <jack/jack.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace velqora {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The socket jackd listens on for a server of the default name (JACK_DEFAULT_SERVER, else
// "default").
bool jackdSocketExists() {
    const std::string named = environment("JACK_DEFAULT_SERVER");
    const std::string server = named.empty() ? "default" : named;
    const std::string path = "/dev/shm/jack_" + server + "_" + std::to_string(::getuid()) + "_0";
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

bool socketAccepts(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

bool jackLibraryIsPipeWires() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&jack_client_open), &info) == 0 || info.dli_fname == nullptr) {
        return false;
    }
    return std::strstr(info.dli_fname, "/pipewire") != nullptr;
}

std::string pipewireSocketPath() {
    std::string name = environment("PIPEWIRE_REMOTE");
    if (name.empty()) {
        name = "pipewire-0";
    }
    if (name.front() == '/') {
        return name;
    }
    for (const char* folder : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "USERPROFILE"}) {
        if (std::string path = environment(folder); !path.empty()) {
            path += '/';
            path += name;
            return path;
        }
    }
    return {};
}

bool jackServerVisible() {
    if (jackLibraryIsPipeWires()) {
        return socketAccepts(pipewireSocketPath());
    }
    return jackdSocketExists();
}

}  // namespace velqora
