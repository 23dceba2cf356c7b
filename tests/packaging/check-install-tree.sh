#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the pieces a desktop needs fit
# together: the launcher starts a program that is installed and names an icon that is
# installed in every theme size, each PNG really has its size, the metadata launches this
# launcher, both pass their validators, and every installed file is readable by all users.
#   check-install-tree.sh <build-dir> <app-id>
set -u
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
problem() {
    echo "install tree: $*" >&2
    status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1

# velqora starts its window program from where the installation put it: without a display
# the answer is the window program's own line, not that it could not be found.
[ -x "$prefix/libexec/velqora/velqora-window" ] || problem "no window program libexec/velqora/velqora-window"
home=$(mktemp -d)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE JACK_NO_START_SERVER=1 \
    XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" "$prefix/bin/velqora" 2>&1)
rm -rf "$home"
case $answer in
    "velqora: cannot open a window: no display"*) ;;
    *) problem "the installed velqora does not reach its window program: $answer" ;;
esac

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || problem "no launcher $desktop"
[ -f "$metainfo" ] || problem "no metadata $metainfo"
[ $status -eq 0 ] || exit 1

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || problem "the launcher starts '$exec_name', which is not installed in bin/"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || problem "no scalable icon '$icon'"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        problem "no ${size}x${size} icon '$icon'"
    elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
        problem "$png is not a ${size}x${size} PNG: $(file -b "$png")"
    fi
done

# A file manager opens a .scl or .kbm with the launcher: it takes files (%F), names their
# types, and the package defines each type by its file name pattern (no content rules).
grep -q '^Exec=[^ ]* %F$' "$desktop" || problem "the launcher does not take files: $(grep '^Exec=' "$desktop")"
mime=$prefix/share/mime/packages/$id.xml
if [ ! -f "$mime" ]; then
    problem "no MIME package $mime"
else
    xmllint --noout "$mime" || problem "$mime is not well-formed XML"
    grep -q '<magic' "$mime" && problem "$mime has content rules"
    # (It notes that the scratch prefix is not searched; that is the point.)
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || problem "update-mime-database failed"
    for entry in "text/x-scala-scale:*.scl" "text/x-scala-keyboard-map:*.kbm"; do
        type=${entry%%:*}
        grep -q "^MimeType=.*$type;" "$desktop" || problem "the launcher does not open $type"
        grep -qxF "$entry" "$prefix/share/mime/globs" || problem "the MIME database does not map $entry"
    done
    # The database built here is the system's job at install time: only the package file stays.
    find "$prefix/share/mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf {} +
fi

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    problem "the metadata does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || problem "the metadata's id is not $id"

for doc in README.md LICENSE THIRD-PARTY-NOTICES.md copyright changelog.Debian.gz; do
    [ -s "$prefix/share/doc/velqora/$doc" ] || problem "no share/doc/velqora/$doc"
done
gzip -t "$prefix/share/doc/velqora/changelog.Debian.gz" 2>/dev/null || problem "changelog.Debian.gz is not gzip"

unreadable=$(find "$prefix" ! -perm -o+r -printf '%P\n')
[ -z "$unreadable" ] || problem "not readable by all users: $unreadable"
bad_dirs=$(find "$prefix" -mindepth 1 -type d ! -perm 0755 -printf '%P\n')
[ -z "$bad_dirs" ] || problem "folders that are not 0755: $bad_dirs"

desktop-file-validate "$desktop" || problem "desktop-file-validate failed"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"
    problem "appstreamcli validate failed"
}
exit $status
