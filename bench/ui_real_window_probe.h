#pragma once

#include <sys/types.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

namespace velqora::bench {

long long monotonicNanoseconds();

// What /proc tells about another process: the CPU time of all its threads, ended ones too
// (in nanoseconds, counted in clock ticks), and its resident set.
struct ProcessProbe {
    static long long cpuNanoseconds(pid_t pid);
    // Fields of /proc/<pid>/status in KiB: RssAnon, RssFile, RssShmem, VmHWM.
    static std::map<std::string, long long> memoryKiB(pid_t pid);
};

// A program started with pipes on its stdin and stdout, ended with SIGTERM.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const;
    // Writes `command` (if not empty) and returns the next line of output, or "" after `timeoutMs`.
    std::string ask(const std::string& command, int timeoutMs = 30000);
    void stop();

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
};

// Runs a program to its end and returns its standard output.
std::string runToEnd(const std::vector<std::string>& arguments);

// A JACK MIDI input that notes when each message arrived (CLOCK_MONOTONIC, at the start of
// the process cycle that delivered it) and how many bytes it had.
class TimedJackReceiver {
  public:
    struct Arrival {
        long long nanoseconds;
        std::size_t bytes;
    };
    explicit TimedJackReceiver(const std::string& clientName);
    ~TimedJackReceiver();
    TimedJackReceiver(const TimedJackReceiver&) = delete;
    TimedJackReceiver& operator=(const TimedJackReceiver&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    std::string portName() const;
    double periodMilliseconds() const;
    std::vector<Arrival> take();
    // Waits up to `timeoutMs` for at least `count` arrivals in all (without taking them).
    bool waitFor(std::size_t count, int timeoutMs);

  private:
    static int process(unsigned frames, void* self);

    _jack_client* client_ = nullptr;
    _jack_port* port_ = nullptr;
    std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

}  // namespace velqora::bench
