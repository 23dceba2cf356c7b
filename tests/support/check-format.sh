#!/usr/bin/env bash
# Fails when a C++ file of the checkout differs from the layout .clang-format gives it, and names
# each such file with the first lines of its difference, so that the fix is one clang-format -i.
set -u
cd "$(dirname "$0")/../.." || exit 1
command -v clang-format >/dev/null || { echo "skipped: clang-format is not installed"; exit 0; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null)
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h')
bad=0
for file in "${files[@]}"; do
    if ! clang-format --style=file "$file" | diff -q "$file" - >/dev/null; then
        echo "not formatted: $file"
        clang-format --style=file "$file" | diff -u "$file" - | sed -n '3,12p'
        bad=1
    fi
done
[ $bad -eq 0 ] && echo "all ${#files[@]} C++ files are formatted"
exit $bad
