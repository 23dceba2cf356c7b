#!/usr/bin/env bash
# Builds VELQORA (Release, into build/) on a Debian 12 machine and starts it.
# As root it installs the Debian packages that are missing; otherwise it prints the
# apt-get command to run and stops.
set -euo pipefail
cd "$(dirname "$0")"

source packaging/ensure-packages.sh
velqora_ensure_packages "${VELQORA_BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target velqora
exec build/velqora
