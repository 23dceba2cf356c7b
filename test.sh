#!/usr/bin/env bash
# Builds VELQORA with its tests and runs everything CI checks:
#   1. the whole ctest suite, the real-MIDI tests included (a private JACK server, started and
#      stopped by ctest's jack_server fixture, and a private PipeWire by its pipewire_server
#      fixture);
#   2. the unit tests (ctest -L unit) once more, built with ASan and UBSan in $build-asan;
#   3. clang-tidy on src/ (.clang-tidy), failing on any warning, and clang-format on every C++ file;
#   4. each libFuzzer target for about 20 seconds (when clang is installed);
#   5. the Debian package: built with cpack, checked with lintian, installed with apt, its
#      launcher and AppStream metadata validated, and the installed program started offscreen.
# Exits non-zero if anything failed, and ends with ctest's summary.
#
# As root it installs the Debian packages that are missing; otherwise it prints the apt-get
# command to run and stops. VELQORA_BUILD_DIR (default build) and VELQORA_JOBS override the
# build directory and the number of parallel compile jobs; VELQORA_TEST_JACK_SERVER names the
# test JACK server instead of the checkout's own name.
set -uo pipefail
cd "$(dirname "$0")" || exit 1
root=$PWD

source packaging/ensure-packages.sh
velqora_ensure_packages "${VELQORA_BUILD_PACKAGES[@]}" "${VELQORA_TEST_PACKAGES[@]}"

build=$(realpath -m "${VELQORA_BUILD_DIR:-build}")
cores=$(nproc)
jobs=${VELQORA_JOBS:-$((cores < 8 ? cores : 8))}
app_id=io.velqora.Velqora
failures=()
scratch=$(mktemp -d)

step() { printf '\n==== %s ====\n' "$*"; }
fail() {
    failures+=("$1")
    echo "FAILED: $1" >&2
}

# The real-MIDI tests get a JACK server of their own; nothing may start or join another one.
# Its name is this checkout's, the same at every run, so that a run that was killed leaves no
# JACK server slot taken for good: the next run's server frees it.
JACK_DEFAULT_SERVER=${VELQORA_TEST_JACK_SERVER:-$(tests/support/jack-server.sh name)}
export JACK_DEFAULT_SERVER
export JACK_NO_START_SERVER=1

# On any exit, stop the JACK server this run started (if the fixture left it running), and
# only that one: the pid must still belong to a jackd carrying this run's server name.
cleanup() {
    local pidfile=$build/jack-test-server/jackd.pid pid
    if [ -f "$pidfile" ]; then
        pid=$(cat "$pidfile")
        if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "-n $JACK_DEFAULT_SERVER "; then
            kill "$pid" 2>/dev/null
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null
        fi
    fi
    # And the private PipeWire, if its fixture left it running (only the processes it started).
    tests/support/pipewire-server.sh stop "$build/pipewire-test-server" >/dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT

step "Configure ($build)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release || exit 1

step "Build (-j$jobs)"
# -k 0 builds everything that can be built, so one broken test still leaves the rest to run.
cmake --build "$build" -j "$jobs" -- -k 0 || fail "build"

step "Layout of the C++ sources"
tests/support/check-format.sh || fail "clang-format"

step "Test suite"
ctest_log=$build/ctest.log
# What the ALSA sequencer tests and the sound's loopback test in the virtual machine ended
# with (or why they were skipped).
vm_summary=$build/tests/vm/vm-alsa/summary
vm_sound_summary=$build/tests/vm/vm-sound/summary
rm -f "$vm_summary" "$vm_sound_summary"
ctest --test-dir "$build" --output-on-failure -j 4 --timeout 120 2>&1 | tee "$ctest_log"
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "ctest"
vm_line() {
    echo "ALSA sequencer tests, $(cat "$vm_summary" 2>/dev/null || echo "in the VM: did not run")"
    echo "Sound on ALSA's loopback card, $(cat "$vm_sound_summary" 2>/dev/null || echo "in the VM: did not run")"
}
vm_line

step "Unit tests under ASan and UBSan ($build-asan)"
# Only what the unit tests need is built. Any report stops the test that made it: ASan halts
# by itself, and UBSan is built without recovery (cmake/Sanitizers.cmake).
if cmake -S "$root" -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQORA_SANITIZE=ON \
    -DVELQORA_BUILD_BENCH=OFF >/dev/null &&
    cmake --build "$build-asan" -j "$jobs" --target velqora_unit_tests; then
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$build-asan" -L unit --output-on-failure -j 4 --timeout 120 || fail "unit tests under ASan+UBSan"
else
    fail "ASan+UBSan build"
fi

step "clang-tidy"
if command -v run-clang-tidy >/dev/null; then
    # Every file of src/ on a machine of 8 cores or more; on fewer it would take most of the run,
    # so only the files changed since the last release tag (or, with none, in the last 20
    # commits), each header by the .cpp of its name.
    tidy_files=("$root/src/")
    if [ "$cores" -lt 8 ] && [ -z "${VELQORA_TIDY_ALL:-}" ]; then
        since=$(git describe --tags --abbrev=0 2>/dev/null || git rev-parse -q --short --verify HEAD~20 || true)
        if [ -n "$since" ]; then
            mapfile -t tidy_files < <(git diff --name-only "$(git merge-base HEAD "$since")" -- 'src/*.cpp' 'src/*.h' |
                sed 's/\.h$/.cpp/' | sort -u | while read -r f; do [ -f "$f" ] && echo "$root/$f"; done)
            echo "clang-tidy limited to the ${#tidy_files[@]} files of src/ changed since $since ($cores cores; VELQORA_TIDY_ALL=1 for all)"
        fi
    fi
    if [ ${#tidy_files[@]} -gt 0 ]; then
        tidy_log=$build/clang-tidy.log
        run-clang-tidy -p "$build" -j "$jobs" -quiet "${tidy_files[@]}" >"$tidy_log" 2>&1
        # Warnings in src/ fail; those of system headers are not ours.
        sed 's/\x1b\[[0-9;]*m//g' "$tidy_log" | grep -E "^$root/src/.*: (warning|error):" | sort -u >"$tidy_log.src"
        if [ -s "$tidy_log.src" ]; then
            cat "$tidy_log.src"
            fail "clang-tidy"
        else
            echo "no clang-tidy warning in src/"
        fi
    fi
else
    echo "skipped: run-clang-tidy is not installed"
fi

step "Fuzzing"
if [ -x tests/fuzz/run-fuzz.sh ] && command -v clang++ >/dev/null; then
    tests/fuzz/run-fuzz.sh 20 "$build-fuzz" || fail "fuzzer"
else
    echo "skipped: no fuzzer script or no clang"
fi

step "Debian package"
deb=
if [ -x "$build/velqora" ]; then
    rm -f "$build"/velqora_*.deb
    if (cd "$build" && cpack -G DEB); then
        debs=("$build"/velqora_*.deb)
        [ -f "${debs[0]}" ] && deb=${debs[0]}
    fi
    [ -n "$deb" ] || fail "cpack"
else
    fail "cpack (the program was not built)"
fi

if [ -n "$deb" ]; then
    step "lintian $(basename "$deb")"
    # Warnings (a missing man page, for example) are reported but accepted; errors are not.
    lintian --fail-on error "$deb" || fail "lintian"

    step "Install the package"
    if [ "$(id -u)" -eq 0 ]; then
        # --reinstall: a package of the same version from an earlier run is replaced too.
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "$deb" || fail "apt-get install"
        prefix=/usr
    else
        # Without root the package is unpacked into a scratch folder and checked there.
        echo "not root: unpacking instead of installing"
        dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x"
        prefix=$scratch/root/usr
    fi

    step "Validate the launcher and the metadata"
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

    step "Start the installed program"
    # It must still be running after 5 seconds (timeout's 124) and must have printed nothing.
    # A scratch data folder keeps the run away from this machine's presets. It runs as a user
    # would start it, JACK autostart allowed, so that a JACK server it started would show up
    # under the server name given here.
    mkdir -p "$scratch/data"
    smoke_server=$JACK_DEFAULT_SERVER-smoke
    env -u JACK_NO_START_SERVER JACK_DEFAULT_SERVER="$smoke_server" XDG_DATA_HOME="$scratch/data" \
        QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/velqora" >"$scratch/velqora.out" 2>&1
    rc=$?
    for pid in $(pgrep -f -- "$smoke_server"); do
        fail "installed velqora started a JACK server"
        kill "$pid" 2>/dev/null
    done
    if [ "$rc" -ne 124 ]; then
        fail "installed velqora exited early with status $rc"
    elif [ -s "$scratch/velqora.out" ]; then
        fail "installed velqora printed output"
    else
        echo "ran for 5 seconds, printed nothing"
    fi
    if [ -s "$scratch/velqora.out" ]; then
        echo "--- its output:"
        head -n 20 "$scratch/velqora.out"
    fi
fi

step "Summary"
if [ ${#failures[@]} -ne 0 ]; then
    printf 'failed step: %s\n' "${failures[@]}"
fi
vm_line
# ctest's own summary, repeated so that it is the last thing this run prints.
sed -n '/tests passed, /,$p' "$ctest_log"
[ ${#failures[@]} -eq 0 ]
