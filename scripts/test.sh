#!/usr/bin/env bash
# Sets up and builds like setup.sh, then runs the whole test suite headless through CTest: once in the
# normal build and once in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)")

# The benchmarks compile in build/ already; the sanitizer build leaves them out.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF > /dev/null
cmake --build build-asan -j "$(nproc)"
# Qt's libraries keep some allocations until exit; leaks are checked separately with valgrind.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
