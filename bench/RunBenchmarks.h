#pragma once

#include <benchmark/benchmark.h>

namespace velqora::bench {

// The end of every benchmark program's main(), once its own set-up (an application object,
// a JACK server) is in place: runs the benchmarks the command line selects.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace velqora::bench
