#!/usr/bin/env bash
# Runs velqora_bench_real_window (or BENCH_PROGRAM, e.g. velqora_bench_launch) the way a user runs the program: a real X server (Xvfb) with
# a window manager (openbox, so that minimising works), a JACK server (dummy driver, 48 kHz,
# 256 frames) and VMPK beside the window for comparison. Installs the Debian packages the run
# needs (as root) when they are missing.
#   bench/real-window.sh <build-dir> [benchmark options...]
# Environment: BENCH_DISPLAY (default: a free display chosen by Xvfb), JACK_DEFAULT_SERVER
# (default: a fresh name; an already running server of that name is used as it is).
set -u
build=${1:?usage: $0 <build-dir> [benchmark options...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../packaging/ensure-packages.sh
. "$here/../packaging/ensure-packages.sh"
velqora_ensure_packages xvfb openbox xdotool x11-utils jackd2 vmpk

state=$(mktemp -d)
cleanup() {
    for name in openbox jackd xvfb; do
        if [ -f "$state/$name.pid" ]; then
            kill -TERM "$(cat "$state/$name.pid")" 2>/dev/null
        fi
    done
    sleep 1
    rm -rf "$state"
}
trap cleanup EXIT

if [ -n "${BENCH_DISPLAY:-}" ]; then
    Xvfb "$BENCH_DISPLAY" -screen 0 1920x1200x24 -nolisten tcp > "$state/xvfb.log" 2>&1 &
    echo $! > "$state/xvfb.pid"
    display=$BENCH_DISPLAY
    sleep 1
else
    exec 3> "$state/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp > "$state/xvfb.log" 2>&1 &
    echo $! > "$state/xvfb.pid"
    for _ in $(seq 50); do [ -s "$state/display" ] && break; sleep 0.1; done
    display=:$(head -n1 "$state/display")
fi
export DISPLAY=$display VELQORA_BENCH_XSERVER_PID
VELQORA_BENCH_XSERVER_PID=$(cat "$state/xvfb.pid")
openbox > "$state/openbox.log" 2>&1 &
echo $! > "$state/openbox.pid"

export JACK_NO_START_SERVER=1
export JACK_DEFAULT_SERVER=${JACK_DEFAULT_SERVER:-velqora-bench-$$}
if ! jack_lsp > /dev/null 2>&1; then
    jackd -S -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 > "$state/jackd.log" 2>&1 &
    echo $! > "$state/jackd.pid"
    for _ in $(seq 100); do jack_lsp > /dev/null 2>&1 && break; sleep 0.1; done
fi
sleep 1
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/${BENCH_PROGRAM:-velqora_bench_real_window}" "$@"
status=$?
echo "load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
