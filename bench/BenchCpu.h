#pragma once

// This process's CPU time, for the benchmarks that measure what idling costs.

#include <sys/resource.h>

#include <cstdlib>

namespace velqora::bench {

// User plus system CPU time of the whole process so far, in seconds.
inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// How long an idle benchmark watches: VELQORA_IDLE_SECONDS when set to a positive number,
// otherwise `fallback`.
inline double idleSeconds(double fallback) {
    const char* text = std::getenv("VELQORA_IDLE_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0 ? seconds : fallback;
}

}  // namespace velqora::bench
