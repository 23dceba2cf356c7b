#!/bin/sh
# Whether every catalog holds a finished translation of every text the sources show, and no
# text the sources no longer have: lupdate, run on copies of the catalogs as the
# update_translations target runs it, must leave no entry unfinished and none vanished.
#   catalogs-complete.sh LUPDATE SOURCE_ROOT CATALOG...
set -eu
lupdate=$1
root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalog in "$@"; do
    copy="$work/$(basename "$catalog")"
    cp "$catalog" "$copy"
    # Without -no-obsolete: a text gone from the sources stays, marked vanished or obsolete.
    if ! "$lupdate" -silent -locations none -I "$root/src" "$root/src" -ts "$copy" >"$work/log" 2>&1; then
        cat "$work/log"
        echo "$(basename "$catalog"): lupdate failed"
        exit 1
    fi
    for kind in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$kind\"" "$copy" || true)
        if [ "$count" -ne 0 ]; then
            status=1
            echo "$(basename "$catalog"): $count $kind entries:"
            # The source text of each, for whoever translates them.
            awk -v kind="$kind" '
                /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
                index($0, "type=\"" kind "\"") { print "    " source }' "$copy"
        fi
    done
done
if [ "$status" -ne 0 ]; then
    echo "Run: cmake --build build --target update_translations, then translate the entries above."
fi
exit $status
