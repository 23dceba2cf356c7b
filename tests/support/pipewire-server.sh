#!/usr/bin/env bash
# Starts or stops a private PipeWire (pipewire, wireplumber and pipewire-pulse, on a D-Bus
# session of its own, with a null sink "velqora-null" as its only output) in a runtime folder of
# its own, and runs a test in it, as a desktop would run the program:
#   pipewire-server.sh start <state-dir>   |   pipewire-server.sh stop <state-dir>
#   pipewire-server.sh run jack|pulse <state-dir> <command>...
# "run jack" runs the command on PipeWire's libjack (as pw-jack does); "run pulse" on the
# system's libjack with no JACK server to find, so the sound goes to PipeWire's PulseAudio
# server. Where PipeWire cannot start, start records why, and run prints that one line and
# exits 77 (ctest's skip).
set -u
action=${1:-}
mode=
if [ "$action" = run ]; then
    mode=${2:-}
    shift
fi
state=${2:-}
[ -n "$state" ] || { echo "usage: $0 start|stop <state-dir> | run jack|pulse <state-dir> <command>..." >&2; exit 2; }
shift 2
runtime=$state/run

# PipeWire's own JACK library, where its package puts it.
pipewire_jack_dir() {
    local lib
    for lib in /usr/lib/*/pipewire-0.3/jack/libjack.so.0 /usr/lib/pipewire-0.3/jack/libjack.so.0; do
        [ -e "$lib" ] && { dirname "$lib"; return 0; }
    done
    return 1
}

# Everything PipeWire and its clients find their folders by, pointed into the state folder, so
# that nothing of the user's session is joined or changed.
private_environment() {
    export XDG_RUNTIME_DIR=$runtime
    export XDG_CONFIG_HOME=$state/config XDG_STATE_HOME=$state/state XDG_DATA_HOME=$state/data
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus
    unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR PULSE_SERVER PULSE_RUNTIME_PATH DISPLAY WAYLAND_DISPLAY
}

stop_all() {
    local name pid
    for name in pipewire-pulse wireplumber pipewire dbus; do
        [ -f "$state/$name.pid" ] || continue
        pid=$(cat "$state/$name.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        rm -f "$state/$name.pid"
    done
    rm -rf "$runtime"
}

wait_for() {  # wait_for <seconds> <command>...
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

skip_because() {
    echo "skipped: $*" > "$state/skip"
    stop_all
    exit 0
}

case "$action" in
start)
    mkdir -p "$state"
    stop_all
    rm -f "$state/skip"
    for tool in pipewire wireplumber pipewire-pulse pw-cli pw-record dbus-daemon; do
        command -v "$tool" > /dev/null || skip_because "no private PipeWire: $tool is not installed (packages pipewire pipewire-bin pipewire-pulse wireplumber dbus-daemon)"
    done
    pipewire_jack_dir > /dev/null || skip_because "no private PipeWire: PipeWire's libjack is not installed (package pipewire-jack)"
    mkdir -p "$runtime" "$state/config" "$state/state" "$state/data"
    chmod 700 "$runtime"
    private_environment
    dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile > "$state/dbus.log" 2>&1 &
    echo $! > "$state/dbus.pid"
    wait_for 10 test -S "$runtime/bus" || skip_because "no private PipeWire: its D-Bus session did not start"
    pipewire > "$state/pipewire.log" 2>&1 &
    echo $! > "$state/pipewire.pid"
    wait_for 10 test -S "$runtime/pipewire-0" || skip_because "no private PipeWire: pipewire did not start ($(tail -n 1 "$state/pipewire.log"))"
    wireplumber > "$state/wireplumber.log" 2>&1 &
    echo $! > "$state/wireplumber.pid"
    pipewire-pulse > "$state/pipewire-pulse.log" 2>&1 &
    echo $! > "$state/pipewire-pulse.pid"
    wait_for 10 test -S "$runtime/pulse/native" || skip_because "no private PipeWire: pipewire-pulse did not start"
    # The output every client plays into: a sink that takes sound at the pace of a clock and
    # keeps it for whoever records its monitor.
    pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=velqora-null
        node.description="Test output" media.class=Audio/Sink object.linger=true
        audio.position=[FL FR] audio.rate=48000 }' > "$state/null-sink.log" 2>&1
    has_sink() { pw-cli ls Node | grep -q 'node.name = "velqora-null"'; }
    wait_for 10 has_sink || skip_because "no private PipeWire: its null sink could not be made"
    # wireplumber has made it the default output once the PulseAudio side lists it as such.
    exit 0
    ;;
stop)
    stop_all
    exit 0
    ;;
run)
    if [ -f "$state/skip" ]; then
        cat "$state/skip"
        exit 77
    fi
    [ -S "$runtime/pipewire-0" ] || { echo "skipped: no private PipeWire runs (its fixture did not start it)"; exit 77; }
    private_environment
    case "$mode" in
    jack)
        LD_LIBRARY_PATH=$(pipewire_jack_dir)${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
        export LD_LIBRARY_PATH
        ;;
    pulse) ;;
    *) echo "usage: $0 run jack|pulse <state-dir> <command>..." >&2; exit 2 ;;
    esac
    # jackd's test server may run beside this one: no JACK server of the name libjack is given
    # exists, so only PipeWire's can be found (its libjack connects to PipeWire whatever the name).
    export JACK_DEFAULT_SERVER=velqora-no-such-server
    export VELQORA_TEST_PIPEWIRE=$mode
    exec "$@"
    ;;
esac
echo "usage: $0 start|stop <state-dir> | run jack|pulse <state-dir> <command>..." >&2
exit 2
