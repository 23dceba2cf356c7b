#!/bin/sh
# Fuzzes the file readers in a separate clang build in <builddir>: the two JSON files
# (fuzz_readers), the session file (fuzz_session, inputs up to its 1 MiB limit) and the Scala
# scale and keyboard-mapping files (fuzz_scala), <seconds> each.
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
       cmake --build "$build" --target fuzz_readers fuzz_session fuzz_scala -j "${VELQORA_JOBS:-8}"; } >"$log" 2>&1; then
    cat "$log"
    echo "run-fuzz.sh: building the fuzzer failed"
    exit 1
fi

# fuzz <target> <seed files...>: runs the target on a copy of its seeds, so what the fuzzer
# adds never lands in the source tree.
fuzz() {
    target=$1
    shift
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    cp "$@" "$corpus"/
    if "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 $options \
            -artifact_prefix="$build/$target-" "$corpus" >"$build/$target.log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        echo "run-fuzz.sh: $target ran ${runs:-?} inputs in ${seconds} s without a fault"
    else
        tail -n 60 "$build/$target.log"
        echo "run-fuzz.sh: $target found a fault; the input is in $build/ ($target-crash-*, -leak-*, -timeout-*)"
        exit 1
    fi
}

options=
fuzz fuzz_readers "$here"/corpus/*.json
# Session files as large as the reader takes, seeded with deep nesting; the seed of the
# largest size, 1 MiB of one member nested 524 285 levels deep, is made here.
deep="$build/session-deep-1MiB.json"
{
    printf '{"a":'
    head -c 524285 /dev/zero | tr '\0' '['
    head -c 524285 /dev/zero | tr '\0' ']'
    printf '}'
} >"$deep"
options="-max_len=1048576 -rss_limit_mb=4096"
fuzz fuzz_session "$here"/corpus/session/* "$deep"
options=
fuzz fuzz_scala "$here"/corpus/scala/*
