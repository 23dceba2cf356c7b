#!/bin/sh
# Fuzzes the two file readers for <seconds> in a separate clang build in <builddir>.
# Exits non-zero when the fuzzer finds a crash; skips (exit 0) when clang cannot build it.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <seconds> <builddir>" >&2
    exit 2
fi
seconds=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
    echo "run-fuzz.sh: clang is not installed; fuzzing skipped"
    exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
    echo "run-fuzz.sh: clang has no libFuzzer runtime (Debian: libclang-rt-14-dev); fuzzing skipped"
    exit 0
fi

mkdir -p "$build"
build=$(cd "$build" && pwd)
log="$build/build.log"
if ! { CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" --target fuzz_readers -j 8; } >"$log" 2>&1; then
    cat "$log"
    echo "run-fuzz.sh: building the fuzzer failed"
    exit 1
fi

# Work on a copy: what the fuzzer adds must not land in the source tree.
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$here"/corpus/*.json "$corpus"/

if "$build/fuzz_readers" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/" "$corpus" >"$build/fuzz.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz.log")
    echo "run-fuzz.sh: fuzz_readers ran ${runs:-?} inputs in ${seconds} s without a fault"
else
    tail -n 60 "$build/fuzz.log"
    echo "run-fuzz.sh: the fuzzer found a fault; the input is in $build/ (crash-*, leak-*, timeout-*)"
    exit 1
fi
