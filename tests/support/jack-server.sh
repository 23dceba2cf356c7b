#!/usr/bin/env bash
# Starts or stops the private JACK server (dummy driver, no sound card needed) that the
# real-MIDI tests deliver their messages through.
#   jack-server.sh start <state-dir>   |   jack-server.sh stop <state-dir>
# The server name is $JACK_DEFAULT_SERVER when set, otherwise a fresh one per run; it is
# written to <state-dir>/jack-server-name so that the tests find it.
set -u
action=$1
state=$2
mkdir -p "$state"
export JACK_NO_START_SERVER=1

stop_server() {
    if [ -f "$state/jackd.pid" ]; then
        pid=$(cat "$state/jackd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        rm -f "$state/jackd.pid"
    fi
}

case "$action" in
start)
    stop_server
    name=${JACK_DEFAULT_SERVER:-velqora-test-$$-$RANDOM}
    echo "$name" > "$state/jack-server-name"
    # -S (synchronous): on a loaded machine a client that misses a cycle delays it; in the
    # default asynchronous mode the MIDI that client carried in that cycle is silently lost.
    jackd -S -n "$name" -d dummy -r 48000 -p 128 > "$state/jackd.log" 2>&1 &
    echo $! > "$state/jackd.pid"
    for _ in $(seq 100); do
        if JACK_DEFAULT_SERVER=$name jack_lsp > /dev/null 2>&1; then exit 0; fi
        kill -0 "$(cat "$state/jackd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "JACK server '$name' did not start:" >&2
    cat "$state/jackd.log" >&2
    stop_server
    exit 1
    ;;
stop)
    stop_server
    exit 0
    ;;
esac
echo "usage: $0 start|stop <state-dir>" >&2
exit 2
