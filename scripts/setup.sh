#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds into build/.
# Usage: scripts/setup.sh [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
# The benchmarks build too, so that they compile at every change (scripts/bench.sh runs them).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BENCH=ON "$@" > /dev/null
cmake --build build -j "$(nproc)"
