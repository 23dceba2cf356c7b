#!/usr/bin/env bash
# gtest-each.sh <test program> [--gtest_filter=PATTERN] — runs every test of a GoogleTest program
# in a process of its own, one after the other, as ctest runs the discovered tests of the JACK
# suites: nothing a test leaves in its process (a JACK client still closing, a thread) reaches
# the next one. Prints each test's outcome, the output of those that fail, and exits 1 if any
# failed.
set -u
program=$1
shift
filter=()
[ $# -gt 0 ] && filter=("$1")
mapfile -t tests < <("$program" --gtest_list_tests "${filter[@]}" | awk '
    /^[^ ]/ { suite = $1; next }
    /^  [^ ]/ { print suite $1 }')
[ ${#tests[@]} -gt 0 ] || { echo "no tests in $program ${filter[*]}"; exit 1; }
failed=0
for test in "${tests[@]}"; do
    if output=$("$program" --gtest_filter="$test" 2>&1); then
        echo "passed: $test"
    else
        echo "FAILED: $test"
        printf '%s\n' "$output"
        failed=1
    fi
done
exit $failed
