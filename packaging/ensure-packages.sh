# shellcheck shell=bash disable=SC2034
# Sourced by run.sh and test.sh: the Debian 12 packages the program needs to build, and a
# function that installs the missing ones (as root) or tells the user the exact command.

# What building the program and its test suite needs (the default configuration builds both):
# with Qt's translation tools, which compile the catalogs, and the Noto fonts, whose Arabic
# script the window's Arabic and Persian are drawn in.
VELQORA_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins
    nlohmann-json3-dev
    libgtest-dev libbenchmark-dev libjack-jackd2-dev libasound2-dev
    libfluidsynth-dev libglib2.0-dev timgm6mb-soundfont
    fonts-material-design-icons-iconfont
    qt6-tools-dev qt6-l10n-tools
    fonts-noto-core
)

# What running the tests needs on top: the JACK server the real-MIDI tests deliver through, the
# large General MIDI soundfont the pitch tests measure beside the small one, a private PipeWire
# (its JACK and PulseAudio servers, its session manager, a D-Bus session), the two font sets
# the widget tests run under, clang with the libFuzzer runtime, the standalone fluidsynth the
# sound benchmark measures beside ours, and the tools that build, check and install the .deb.
VELQORA_TEST_PACKAGES=(
    jackd2 librtmidi-dev
    fluid-soundfont-gm fluidsynth
    pipewire pipewire-bin pipewire-jack pipewire-pulse wireplumber dbus-daemon
    fonts-dejavu-core fonts-noto-core
    clang libclang-rt-14-dev
    dpkg-dev file procps lintian appstream desktop-file-utils libxml2-utils shared-mime-info
)
# The ALSA sequencer tests run in a virtual machine with Debian's own kernel (tests/vm).
if [ "$(uname -m)" = x86_64 ]; then
    VELQORA_TEST_PACKAGES+=(qemu-system-x86 linux-image-amd64 busybox-static kmod)
fi

velqora_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != "installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done
}

# velqora_ensure_packages <package>... — returns only when all of them are installed.
velqora_ensure_packages() {
    local missing
    mapfile -t missing < <(velqora_missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi

    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # jackd2 asks whether JACK may run with realtime priority; the tests do not need it.
    echo "jackd2 jackd/tweak_rt_limits boolean false" | debconf-set-selections 2>/dev/null || true
    apt-get update -q || exit 1
    apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1

    mapfile -t missing < <(velqora_missing_packages "$@")
    if [ ${#missing[@]} -ne 0 ]; then
        echo "Still missing after apt-get: ${missing[*]}" >&2
        exit 1
    fi
}
