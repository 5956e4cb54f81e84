#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds into build/.
# Usage: scripts/setup.sh [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

# The last four let the install test validate the desktop entry and metainfo and build the Debian package.
packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-charts-dev libgl-dev fonts-liberation
    desktop-file-utils appstream dpkg-dev file)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    elif command -v sudo > /dev/null; then
        sudo apt-get update -qq
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "These Debian packages are missing and I cannot install them without root or sudo:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build build -j "$(nproc)"
