#!/usr/bin/env bash
# Starts or stops the private JACK server (dummy driver, no sound card needed) that the
# real-MIDI tests deliver their messages through, or tells its name.
#   jack-server.sh start <state-dir>   |   jack-server.sh stop <state-dir>   |   jack-server.sh name
# The server name is $JACK_DEFAULT_SERVER when set, otherwise the name of this checkout's test
# server; it is written to <state-dir>/jack-server-name so that the tests find it.
#
# The name stays the same from run to run: JACK has eight server slots per machine, and the
# slot of a server that was killed (a test run stopped with SIGKILL) is freed only when a
# server of the same name starts again, which the next run of this checkout does.
set -u
action=${1:-}
state=${2:-}
export JACK_NO_START_SERVER=1

checkout_server_name() {
    local checkout
    checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
    echo "velqora-test-$(printf '%s' "$checkout" | sha1sum | cut -c1-10)"
}

if [ "$action" = name ]; then
    checkout_server_name
    exit 0
fi
[ -n "$state" ] || { echo "usage: $0 start|stop <state-dir> | name" >&2; exit 2; }
mkdir -p "$state"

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
    name=${JACK_DEFAULT_SERVER:-$(checkout_server_name)}
    echo "$name" > "$state/jack-server-name"
    # The tests never join a server they did not start, not even one of their own name.
    if JACK_DEFAULT_SERVER=$name jack_lsp > /dev/null 2>&1; then
        echo "A JACK server named '$name' is already running (another test run of this checkout?)." >&2
        exit 1
    fi
    # -S (synchronous): on a loaded machine a client that misses a cycle delays it; in the
    # default asynchronous mode the MIDI that client carried in that cycle is silently lost.
    # -t 5000: how long the cycle waits for a late client, and a client's activation for its
    # cycle. Without it the server waits two periods (5 ms) and then goes on without the client,
    # which a loaded machine's scheduler easily exceeds.
    jackd -S -t 5000 -n "$name" -d dummy -r 48000 -p 128 > "$state/jackd.log" 2>&1 &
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
echo "usage: $0 start|stop <state-dir> | name" >&2
exit 2
