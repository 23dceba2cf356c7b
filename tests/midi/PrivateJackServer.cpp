#include "PrivateJackServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace velqora::test {

PrivateJackServer::PrivateJackServer(std::string name, int periodFrames)
    : name_(std::move(name)), periodFrames_(periodFrames) {}

PrivateJackServer::~PrivateJackServer() { stop(); }

std::string PrivateJackServer::besideTestServer(const std::string& purpose) {
    // Read once: the tests point JACK_DEFAULT_SERVER at their private servers afterwards.
    static const std::string testServer = [] {
        const char* name = std::getenv("JACK_DEFAULT_SERVER");
        return std::string(name != nullptr && *name != '\0' ? name : "velqora-test");
    }();
    // Where server names are handed out, one given name serves every purpose: the tests that
    // use these servers run one after the other and stop theirs when they end.
    if (const char* given = std::getenv("VELQORA_SECOND_JACK_SERVER"); given != nullptr && *given != '\0') {
        return given;
    }
    return testServer + "-" + purpose;
}

void PrivateJackServer::pause() {
    if (pid_ > 0) {
        ::kill(pid_, SIGSTOP);
    }
}

void PrivateJackServer::resume() {
    if (pid_ > 0) {
        ::kill(pid_, SIGCONT);
    }
}

bool PrivateJackServer::start() {
    stop();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        // Synchronous mode: on a loaded machine a client that misses a cycle delays it instead
        // of losing the MIDI it was carrying.
        const std::string frames = std::to_string(periodFrames_);
        ::execlp("jackd", "jackd", "-S", "-n", name_.c_str(), "-d", "dummy", "-r", "48000", "-p",
                 frames.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0) {
        return false;
    }
    // Asked from another process: a failed connection attempt in this one would upset libjack
    // while clients of an earlier server are still open here.
    const std::string probe =
        "JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER='" + name_ + "' jack_lsp >/dev/null 2>&1";
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (std::system(probe.c_str()) == 0) {
            return true;
        }
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill();
    return false;
}

void PrivateJackServer::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

void PrivateJackServer::stop() {
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, SIGCONT);  // a paused server could not act on SIGTERM
    ::kill(pid_, SIGTERM);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill();
}

}  // namespace velqora::test
