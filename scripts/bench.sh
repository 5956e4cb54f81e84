#!/usr/bin/env bash
# Builds the program and its benchmarks in Release in build-bench/ (build/ stays as setup.sh made it) and
# prints the performance table: about 16 minutes from a fresh clone on two busy cores, 9 of them the build.
# Not part of the test suite. Installs what the build needs and what the benchmark runs (Xvfb, valgrind)
# through apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb valgrind
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON > /dev/null
cmake --build build-bench -j "$(nproc)" --target corvane-bench
build-bench/bench/corvane-bench
