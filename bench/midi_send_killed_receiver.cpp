// A stress run of `velqora --send` against a receiver that is killed while the send is under
// way, as a crashing synthesizer or a closed program would go:
//
//   velqora_bench_midi_killed_receiver [RUNS]
//
// starts a JACK server of its own (dummy driver, 48 kHz, 2048-frame periods, asynchronous as a
// desktop's server runs; VELQORA_KILL_SYNC=1 for a synchronous one), then RUNS times (300 by
// default): a receiver process that logs every message from its own process callback, `velqora
// --send` of a 12-note .scl to it, and SIGKILL of the receiver at a random moment between
// VELQORA_KILL_FROM_MS and VELQORA_KILL_TO_MS (150 and 250) after the send started. It counts
// the runs, how each ended, and what arrived. A send may fail (exit 1) however much arrived, but
// exit 0 must mean the whole scale arrived: "exit 0, nothing received" and "exit 0, part
// received" must stay at 0. Exits 1 when they do not.
#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// ---- The receiver: its own process, so that it can be killed like any client. ----

int logFile = -1;
jack_port_t* input = nullptr;

// Logs what arrives from the process callback itself: what is in the log was read in a cycle.
int receive(jack_nframes_t frames, void*) {
    void* buffer = jack_port_get_buffer(input, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0 && event.buffer[0] == 0xF0) {
            // One byte a message: the log's size is the count.
            [[maybe_unused]] const ssize_t written = ::write(logFile, "m", 1);
        }
    }
    return 0;
}

int runReceiver(const char* name, const char* log, int ready) {
    logFile = ::open(log, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
    if (logFile < 0 || client == nullptr) {
        return 1;
    }
    input = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client, &receive, nullptr);
    if (input == nullptr || jack_activate(client) != 0) {
        return 1;
    }
    [[maybe_unused]] const ssize_t said = ::write(ready, "r", 1);
    ::close(ready);
    for (;;) {
        ::pause();  // until killed
    }
}

// ---- The run. ----

pid_t spawn(const std::vector<std::string>& arguments, bool quiet) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (quiet) {
            const int devNull = ::open("/dev/null", O_RDWR);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

int waitExit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A client of the server can be opened: asked by a process of its own each time, so that no
// failed attempt stays in this one.
bool serverAnswers(const std::string& self) { return waitExit(spawn({self, "--probe"}, true)) == 0; }

std::size_t fileSize(const std::string& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    if (argc == 5 && std::strcmp(argv[1], "--receiver") == 0) {
        return runReceiver(argv[2], argv[3], std::atoi(argv[4]));
    }
    if (argc == 2 && std::strcmp(argv[1], "--probe") == 0) {
        jack_client_t* client = jack_client_open("probe", JackNoStartServer, nullptr);
        if (client != nullptr) {
            jack_client_close(client);
        }
        return client != nullptr ? 0 : 1;
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    const int fromMs = environmentNumber("VELQORA_KILL_FROM_MS", 150);
    const int toMs = environmentNumber("VELQORA_KILL_TO_MS", 250);
    const bool synchronous = environmentNumber("VELQORA_KILL_SYNC", 0) != 0;
    const std::string selfPath = [] {
        char path[4096] = {};
        const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    }();

    // A home of its own: no library, no session of the user's.
    char folderTemplate[] = "/tmp/velqora-killed-receiver-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    ::setenv("HOME", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    const std::string scale = folder + "/twelve.scl";
    std::ofstream(scale) << "twelve notes\n 12\n!\n 90.0\n 200.0\n 290.0\n 400.0\n 490.0\n 600.0\n 700.0\n"
                            " 790.0\n 900.0\n 990.0\n 1100.0\n 2/1\n";

    const std::string server = "velqora-bench-killed-" + std::to_string(::getpid());
    ::setenv("JACK_DEFAULT_SERVER", server.c_str(), 1);
    std::vector<std::string> jackd = {"jackd"};
    if (synchronous) {
        jackd.emplace_back("-S");
    }
    for (const char* argument : {"-n", server.c_str(), "-d", "dummy", "-r", "48000", "-p", "2048"}) {
        jackd.emplace_back(argument);
    }
    const pid_t serverPid = spawn(jackd, true);
    const auto serverDeadline = Clock::now() + std::chrono::seconds(10);
    while (!serverAnswers(selfPath) && Clock::now() < serverDeadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> killAt(fromMs * 1000, toMs * 1000);
    int done = 0;
    int exit0 = 0;
    int exit1 = 0;
    int otherExit = 0;
    int nothing = 0;
    int exit0Nothing = 0;
    int exit0Part = 0;
    int exit1All = 0;
    int receiverFailed = 0;
    for (int run = 0; run < runs; ++run) {
        const std::string name = "killed-" + std::to_string(run);
        std::string log = folder;
        log.append("/").append(name).append(".log");
        int ready[2];
        if (::pipe(ready) != 0) {
            return 1;
        }
        const pid_t receiver = spawn({selfPath, "--receiver", name, log, std::to_string(ready[1])}, true);
        ::close(ready[1]);
        char byte = 0;
        const bool up = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (!up) {
            ::kill(receiver, SIGKILL);
            waitExit(receiver);
            ++receiverFailed;
            continue;
        }
        const auto start = Clock::now();
        const pid_t send = spawn({VELQORA_PROGRAM, "--send", scale, "--to", name + ":in"}, true);
        std::this_thread::sleep_until(start + std::chrono::microseconds(killAt(random)));
        ::kill(receiver, SIGKILL);
        waitExit(receiver);
        const int code = waitExit(send);
        const std::size_t received = fileSize(log);
        ++done;
        nothing += received == 0 ? 1 : 0;
        if (code == 0) {
            ++exit0;
            exit0Nothing += received == 0 ? 1 : 0;
            exit0Part += received > 0 && received < 12 ? 1 : 0;
        } else if (code == 1) {
            ++exit1;
            exit1All += received >= 12 ? 1 : 0;
        } else {
            ++otherExit;
            std::printf("run %d: exit %d, %zu received\n", run, code, received);
        }
    }
    ::kill(serverPid, SIGTERM);
    waitExit(serverPid);
    std::printf("velqora --send to a receiver killed %d-%d ms in, %s JACK server, 2048-frame periods\n",
                fromMs, toMs, synchronous ? "synchronous" : "asynchronous");
    std::printf("runs %d  exit 0: %d  exit 1: %d  other exit: %d  nothing received: %d\n", done, exit0, exit1,
                otherExit, nothing);
    std::printf(
        "exit 0 with nothing received: %d  exit 0 with part received: %d  exit 1 with all 12 received: %d\n",
        exit0Nothing, exit0Part, exit1All);
    if (receiverFailed > 0) {
        std::printf("receivers that did not start: %d\n", receiverFailed);
    }
    std::string command = "rm -rf '" + folder + "'";
    [[maybe_unused]] const int removed = std::system(command.c_str());
    return exit0Nothing == 0 && exit0Part == 0 && otherExit == 0 && done > 0 ? 0 : 1;
}
