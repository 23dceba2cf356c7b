#!/usr/bin/env bash
# Runs a test program of ours inside a small virtual machine that has the kernel's ALSA
# sequencer, which the build machines (no /dev/snd) lack:
#   run-in-vm.sh <work-dir> <build-dir> <program> [argument]...
#
# The machine is Debian's own kernel under qemu (TCG, no KVM unless VELQORA_VM_ACCEL says so)
# with an initramfs built here: a static busybox, the virtio and 9p modules, and the ALSA
# sequencer modules (snd-seq-dummy gives client 14 "Midi Through", snd-virmidi a card with
# raw MIDI devices like a USB instrument's), and ALSA's loopback card (snd-aloop) when the
# kernel has it. The host's root is mounted read-only over 9p and
# the program runs from there, chrooted, with fresh tmpfs on /tmp and /run. The build folder,
# which holds the program, is a share of its own, mounted at its own path after those: a
# checkout under /tmp or /run would otherwise be hidden by the machine's fresh ones. Its output comes
# back on the second serial port, followed by its exit status; the kernel's console goes to
# <work-dir>/console.log. The machine powers itself off; one that hangs is killed after
# VELQORA_VM_TIMEOUT seconds (default 100).
#
# Exit status: the program's, 77 when the machine cannot be run here (after one line
# "skipped: <reason>"), 1 when the machine broke down before reporting. The last line of the
# program's output that looks like a GoogleTest summary, or the skip line, is also written to
# <work-dir>/summary.
set -u
work=$(realpath -m "$1")
build=$(realpath "$2")
program=$(realpath "$3")
shift 3
case "$program" in
"$build"/*) ;;
*)
    echo "$program: the program must live in the build folder $build, which is shared with the machine" >&2
    exit 1
    ;;
esac
case "$build" in
/ | /dev | /dev/* | /proc | /proc/* | /sys | /sys/*)
    echo "$build: the machine mounts its own /dev, /proc and /sys; the build folder must live elsewhere" >&2
    exit 1
    ;;
esac
mkdir -p "$work"
rm -f "$work/summary" "$work/console.log" "$work/output.log" "$work/qemu.log"

skip() {
    echo "skipped: $*"
    echo "skipped: $*" >"$work/summary"
    exit 77
}

command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed (package qemu-system-x86)"
command -v modprobe >/dev/null || skip "modprobe is not installed (package kmod)"
if ! file -L /bin/busybox 2>/dev/null | grep -q 'statically linked'; then
    skip "no static busybox in /bin (package busybox-static)"
fi
[ "$(uname -m)" = x86_64 ] || skip "the machine runs an x86-64 kernel; this host is $(uname -m)"

# The newest Debian kernel whose modules are installed, unless one is named.
kernel=${VELQORA_VM_KERNEL:-}
if [ -z "$kernel" ]; then
    for candidate in $(printf '%s\n' /boot/vmlinuz-* | sort -V -r); do
        if [ -d "/lib/modules/${candidate#/boot/vmlinuz-}/kernel" ]; then
            kernel=$candidate
            break
        fi
    done
fi
[ -n "$kernel" ] || skip "no kernel with its modules in /boot and /lib/modules (package linux-image-amd64)"
[ -r "$kernel" ] || skip "the kernel $kernel is not readable by $(id -un)"
version=${kernel#/boot/vmlinuz-}

# ---- the initramfs -------------------------------------------------------------------------
# Written as a "newc" cpio archive by hand, so that the device nodes need no root and no
# extra tool.
initrd=$work/initrd.cpio
ino=1
cpio_entry() {  # <name> <mode (octal)> <size> [rdev major] [rdev minor]
    local name=$1 mode=$2 size=$3 major=${4:-0} minor=${5:-0} namesize pad
    namesize=$((${#name} + 1))
    printf '070701%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X' \
        "$ino" "$((8#$mode))" 0 0 1 0 "$size" 0 0 "$major" "$minor" "$namesize" 0
    printf '%s\0' "$name"
    pad=$(((4 - (110 + namesize) % 4) % 4))
    head -c "$pad" /dev/zero
    ino=$((ino + 1))
}
cpio_dir() { cpio_entry "$1" 040755 0; }
cpio_file() {  # <name in archive> <host file> [mode]
    local size
    size=$(stat -L -c %s "$2")
    cpio_entry "$1" "${3:-100644}" "$size"
    cat "$2"
    head -c $(((4 - size % 4) % 4)) /dev/zero
}

# Every module the 9p share and the sequencer drivers need, dependencies first, each once.
modules=()
while read -r verb path _; do
    [ "$verb" = insmod ] || continue
    case " ${modules[*]} " in *" $path "*) continue ;; esac
    modules+=("$path")
done < <(
    modprobe -S "$version" --show-depends -a virtio_pci 9pnet_virtio 9p snd-seq-dummy snd-virmidi 2>&1
    # The loopback card, which the sound's tests play to and record from, where the kernel has
    # it; those tests say they are skipped without it.
    modprobe -S "$version" --show-depends snd-aloop 2>/dev/null
)
for wanted in virtio_pci.ko 9pnet_virtio.ko 9p.ko snd-seq-dummy.ko snd-virmidi.ko; do
    case " ${modules[*]} " in *"/$wanted "*) ;; *) skip "kernel $version has no module ${wanted%.ko}" ;; esac
done

# The program and its arguments, quoted for the machine's shell.
run=$(printf '%q ' "$program" "$@")
cat >"$work/init" <<EOF
#!/bin/busybox sh
/bin/busybox mkdir -p /sbin /usr/bin /usr/sbin
/bin/busybox --install -s
mount -t devtmpfs devtmpfs /dev
mount -t proc proc /proc
mount -t sysfs sysfs /sys
exec 3>/dev/ttyS1
report() { echo "velqora-vm: \$*" >&3; poweroff -f; }
stty -F /dev/ttyS1 raw -echo
# The glob keeps modprobe's order: the modules are numbered in it.
for module in /modules/*.ko; do
    # One raw MIDI device on the virtual card is enough.
    case "\$module" in *-snd-virmidi.ko) options=midi_devs=1 ;; *) options= ;; esac
    insmod "\$module" \$options || report "insmod \$module failed"
    # The 9p share needs only the modules before the sound ones.
    case "\$module" in */[0-9][0-9]-9p.ko) ;; *) continue ;; esac
    mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=512000,cache=loose hostroot /host ||
        report "mounting the host's root failed"
done
for fs in dev proc sys; do mount --bind /\$fs /host/\$fs || report "binding /\$fs failed"; done
mount -t tmpfs tmpfs /host/tmp && mount -t tmpfs tmpfs /host/run || report "tmpfs failed"
# Shared memory as on any Linux system (JACK's library keeps its metadata there).
mkdir -p /host/dev/shm && mount -t tmpfs tmpfs /host/dev/shm || report "tmpfs on /dev/shm failed"
# Under /tmp or /run the folder is made in the fresh tmpfs; elsewhere it is there already.
mkdir -p $(printf '%q' "/host$build") &&
    mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=512000,cache=loose build $(printf '%q' "/host$build") ||
    report "mounting the build folder failed"
[ -c /dev/snd/seq ] || report "no /dev/snd/seq"
read -r booted _ </proc/uptime
chroot /host /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp TMPDIR=/tmp LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/run $run >&3 2>&1
status=\$?
read -r finished _ </proc/uptime
echo "velqora-vm-status \$status \$booted \$finished" >&3
sync
poweroff -f
EOF

{
    for dir in bin dev proc sys host modules; do cpio_dir "$dir"; done
    cpio_entry dev/console 020600 0 5 1
    cpio_entry dev/null 020666 0 1 3
    cpio_file init "$work/init" 100755
    cpio_file bin/busybox /bin/busybox 100755
    n=10
    for module in "${modules[@]}"; do
        cpio_file "modules/$n-$(basename "$module")" "$module"
        n=$((n + 1))
    done
    ino=0
    cpio_entry TRAILER!!! 0 0
} >"$initrd"

# ---- the machine ---------------------------------------------------------------------------
accel=${VELQORA_VM_ACCEL:-tcg,thread=multi}
limit=${VELQORA_VM_TIMEOUT:-100}
qemu=(qemu-system-x86_64 -nodefaults -no-reboot -display none -monitor none
    -accel "$accel" -smp 2 -m 512M
    -kernel "$kernel" -initrd "$initrd"
    -append "console=ttyS0 quiet loglevel=4 panic=-1 edd=off mitigations=off rdinit=/init"
    -serial "file:$work/console.log" -serial "file:$work/output.log"
    -virtfs "local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap"
    -virtfs "local,path=$build,mount_tag=build,security_model=none,readonly=on,multidevs=remap")

# qemu runs in the background so that this script can stop it when it is itself stopped
# (ctest's timeout, Ctrl-C); timeout kills it if it never powers off, even if this script is
# killed outright.
qemu_pid=
# shellcheck disable=SC2317  # called from the trap
stop_qemu() {
    [ -n "$qemu_pid" ] && kill "$qemu_pid" 2>/dev/null
    wait 2>/dev/null
}
trap 'stop_qemu; exit 1' INT TERM HUP
started=$(date +%s%3N)
timeout -k 5 "$limit" "${qemu[@]}" >"$work/qemu.log" 2>&1 &
qemu_pid=$!
wait "$qemu_pid"
qemu_status=$?
qemu_pid=
trap - INT TERM HUP
elapsed=$(($(date +%s%3N) - started))
seconds=$((elapsed / 1000)).$((elapsed % 1000 / 100))

touch "$work/output.log" "$work/console.log"
tr -d '\r' <"$work/output.log" >"$work/output.txt"
cat "$work/output.txt" 2>/dev/null
# "velqora-vm-status <exit status> <uptime when the program started> <uptime when it ended>"
read -r status booted finished < <(sed -n 's/^velqora-vm-status \([0-9]* [0-9.]* [0-9.]*\)$/\1/p' "$work/output.txt")
summary=$(grep -E '^\[  (PASSED|FAILED|SKIPPED)  \] [0-9]+ tests?' "$work/output.txt" | sed 's/, listed below:$//; s/\.$//' |
    paste -s -d ' ')

if [ -n "${status:-}" ]; then
    echo "in the VM: ${summary:-no test summary}, exit status $status; kernel $version booted in ${booted}s," \
        "tests $(awk "BEGIN { printf \"%.1f\", $finished - $booted }")s, ${seconds}s from qemu's start to power-off" |
        tee "$work/summary"
    exit "$status"
fi

# No status: the machine did not get as far as running the program.
if [ "$qemu_status" -eq 124 ] || [ "$qemu_status" -eq 137 ]; then
    echo "the VM did not power off within ${limit}s and was killed" | tee "$work/summary"
elif [ "$qemu_status" -ne 0 ] && [ ! -s "$work/console.log" ]; then
    skip "qemu cannot run here: $(head -n 1 "$work/qemu.log")"
else
    echo "the VM stopped without reporting (qemu exit status $qemu_status)" | tee "$work/summary"
fi
echo "--- qemu:"
cat "$work/qemu.log"
echo "--- the VM's console (last 40 lines):"
tr -d '\r' <"$work/console.log" | tail -n 40
exit 1
