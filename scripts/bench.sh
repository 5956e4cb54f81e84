#!/usr/bin/env bash
# Builds the program and its benchmarks in Release and prints the performance table (a few minutes).
# Not part of the test suite. Installs Xvfb and valgrind through apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
command -v Xvfb > /dev/null || missing+=(xvfb)
command -v valgrind > /dev/null || missing+=(valgrind)
if ((${#missing[@]})); then
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j2 --target corvane-bench
build/bench/corvane-bench
