#!/usr/bin/env bash
# Installs the Debian packages the build and the test suite need, and any named as arguments, when they
# are missing: through apt-get as root or with sudo; otherwise names them and fails.
# Usage: scripts/install-packages.sh [extra packages...]
set -euo pipefail

# qt6-base-private-dev gives the zoom the screens' scale factor; qt6-charts-dev draws the pressure chart; qt6-tools-dev and qt6-l10n-tools bring lupdate and lrelease,
# which make the translations; desktop-file-utils, appstream, dpkg-dev and file let the install test validate the desktop entry and
# metainfo and build the Debian package, and xdg-utils (with the MIME database reader it recommends) ask the desktop's file
# types for a set-up's.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-charts-dev libgl-dev fonts-liberation
    qt6-tools-dev qt6-l10n-tools desktop-file-utils appstream dpkg-dev file xdg-utils "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ "${#missing[@]}" -gt 0 ] || exit 0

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
