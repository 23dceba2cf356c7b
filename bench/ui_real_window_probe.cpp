/*
 * Starts another program with pipes on its stdin and stdout, talks to it a line at a time, and
 * measures from outside: CPU time and memory out of /proc, and the arrival of MIDI messages
 * through a JACK input. Deadlines and arrival stamps come from one monotonic clock, which all
 * processes on the machine share, so stamps taken elsewhere on that clock can be compared with
 * them. The JACK callback runs on JACK's own thread and shares its list of arrivals with the
 * caller under a mutex.
 */
#include "ui_real_window_probe.h"

#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

extern char** environ;

namespace velqora::bench {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long ProcessProbe::cpuNanoseconds(pid_t pid) {
    // utime and stime of /proc/<pid>/stat (fields 14 and 15) count every thread the process
    // ever had; summing the threads' own counters would lose those that ended meanwhile (Qt's
    // pooled threads end after 30 idle seconds). The unit is a clock tick (10 ms).
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The second field is the program's name in brackets and may itself hold spaces or brackets,
    // so counting starts after the last ')'. Skipping ") " makes the first word read field 3. If
    // the process is gone the text is empty and the result is -1.
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            utime = std::atoll(field.c_str());
        } else if (index == 15) {
            stime = std::atoll(field.c_str());
            break;
        }
    }
    // At 100 ticks a second, utime 12 and stime 3 give 15 × 10,000,000 = 150,000,000 ns.
    return (utime + stime) * (1000000000LL / sysconf(_SC_CLK_TCK));
}

std::map<std::string, long long> ProcessProbe::memoryKiB(pid_t pid) {
    std::map<std::string, long long> fields;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        for (const char* name : {"RssAnon", "RssFile", "RssShmem", "VmHWM"}) {
            const std::string prefix = std::string(name) + ":";
            // atoll skips the blanks and stops at the unit, so "RssAnon:   1234 kB" gives 1234. A
            // process that is gone gives an empty map.
            if (line.rfind(prefix, 0) == 0) {
                fields[name] = std::atoll(line.c_str() + prefix.size());
            }
        }
    }
    return fields;
}

namespace {

// The pointers lead into `strings`, which must outlive them and stay unchanged; the closing null
// marks the end of an argv or envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// The current environment with `overrides` ("NAME=value") put in.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current(*entry);
        const std::string name = current.substr(0, current.find('='));
        bool replaced = false;
        for (const auto& o : overrides) {
            // Whole names are compared: the override "PATH=/x" drops the inherited "PATH=/bin" but
            // keeps "PATHS=1". Dropping the old entry leaves no doubt about which value the child
            // reads.
            replaced = replaced || o.substr(0, o.find('=')) == name;
        }
        if (!replaced) {
            merged.push_back(current);
        }
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the original pipe ends out of the child, while the dup2 copies on its
    // stdin and stdout stay open. If the child inherited toChild[1], it would hold its own stdin
    // open and never see it end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devnull, STDERR_FILENO);
    std::vector<std::string> args = arguments;
    std::vector<std::string> env = mergedEnvironment(environment);
    auto argv = pointers(args);
    auto envp = pointers(env);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(devnull);
    // The parent gives up the child's ends. While it held fromChild[1], a read from output_ could
    // not report that the child had ended.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

ChildProcess::~ChildProcess() { stop(); }

// Signal 0 delivers nothing; kill just checks that the pid can be signalled.
bool ChildProcess::running() const { return pid_ > 0 && kill(pid_, 0) == 0; }

std::string ChildProcess::ask(const std::string& command, int timeoutMs) {
    // An empty command writes nothing and waits for a line the child sends unasked, such as
    // "ready" from the window process.
    if (!command.empty()) {
        const std::string line = command + "\n";
        if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return {};
        }
    }
    const long long deadline = monotonicNanoseconds() + static_cast<long long>(timeoutMs) * 1000000LL;
    for (;;) {
        // One read may bring several lines or part of one. Having "ok\nrea" buffered returns "ok"
        // and keeps "rea" for the next call.
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const long long left = (deadline - monotonicNanoseconds()) / 1000000LL;
        if (left <= 0) {
            return {};
        }
        pollfd wait{output_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the deadline decides.
        if (poll(&wait, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        // The child closed its output or the read failed; the caller gets the same empty string as
        // after a timeout.
        if (count <= 0) {
            return {};
        }
        buffered_.append(buffer, static_cast<size_t>(count));
    }
}

// Closing the input first lets a child that reads stdin see its end. Handles and pid are reset to
// -1, so a second call, as from the destructor after an explicit stop(), does nothing.
void ChildProcess::stop() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // 50 tries 100 ms apart give the child about 5 s to end after SIGTERM. Then SIGKILL, which
        // can't be ignored, makes the blocking waitpid return.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
}

std::string runToEnd(const std::vector<std::string>& arguments) {
    std::string command;
    for (const auto& argument : arguments) {
        // The shell splits the command, so quotes hold an argument with spaces together: {"ls",
        // "my dir"} becomes 'ls' 'my dir'.
        command += "'" + argument + "' ";
    }
    std::string all;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t count = 0;
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            all.append(buffer, count);
        }
        pclose(pipe);
    }
    return all;
}

namespace {
void ignoreJackText(const char*) {}
}  // namespace

TimedJackReceiver::TimedJackReceiver(const std::string& clientName) {
    // Set before the client is opened, so that a failed connection prints nothing either.
    jack_set_error_function(&ignoreJackText);
    jack_set_info_function(&ignoreJackText);
    jack_status_t status{};
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (client_ == nullptr) {
        return;
    }
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    // The callback has to be in place before jack_activate, which starts the cycles that call it.
    jack_set_process_callback(client_, &TimedJackReceiver::process, this);
    if (port_ == nullptr || jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

TimedJackReceiver::~TimedJackReceiver() {
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

std::string TimedJackReceiver::portName() const { return port_ ? jack_port_name(port_) : std::string(); }

double TimedJackReceiver::periodMilliseconds() const {
    if (client_ == nullptr) {
        return 0;
    }
    // A period of 256 frames at 48000 Hz gives 5.33 ms. Arrivals are stamped once a cycle, so this
    // is also how coarse they are.
    return 1000.0 * jack_get_buffer_size(client_) / jack_get_sample_rate(client_);
}

int TimedJackReceiver::process(unsigned frames, void* self) {
    auto* receiver = static_cast<TimedJackReceiver*>(self);
    void* buffer = jack_port_get_buffer(receiver->port_, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    // A cycle without messages ends before the clock is read or the lock taken.
    if (count == 0) {
        return 0;
    }
    const long long now = monotonicNanoseconds();
    std::lock_guard lock(receiver->mutex_);
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        // Messages delivered in the same cycle share one stamp, whatever their offset within it.
        if (jack_midi_event_get(&event, buffer, i) == 0) {
            receiver->arrivals_.push_back({now, event.size});
        }
    }
    return 0;
}

std::vector<TimedJackReceiver::Arrival> TimedJackReceiver::take() {
    std::lock_guard lock(mutex_);
    // Leaves an empty list behind, so waitFor() counts from zero again after a take().
    return std::exchange(arrivals_, {});
}

bool TimedJackReceiver::waitFor(std::size_t count, int timeoutMs) {
    const long long deadline = monotonicNanoseconds() + static_cast<long long>(timeoutMs) * 1000000LL;
    while (monotonicNanoseconds() < deadline) {
        {
            // The inner block frees the lock before the sleep; held through it, it would keep the
            // JACK callback waiting.
            std::lock_guard lock(mutex_);
            if (arrivals_.size() >= count) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace velqora::bench
