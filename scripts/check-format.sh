#!/usr/bin/env bash
# Checks that the C++ sources follow the repository's .clang-format, as Debian 12's clang-format (version 14)
# formats them; other versions format a few constructs differently. Installs clang-format through
# apt-get when it is missing. Lists every place that differs and fails if there is one; changes nothing.
#
# Usage: scripts/check-format.sh [FILE...]
#   FILE  the files to check; by default every C++ source and header the repository tracks (or, outside a
#         git checkout, every one under src/, tests/, tools/ and bench/)
# To mend: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

formatter() {
    command -v clang-format-14 || command -v clang-format
}
if ! formatter > /dev/null; then
    scripts/install-packages.sh clang-format
fi
clangFormat=$(formatter) || { echo "check-format: clang-format is not on the PATH" >&2; exit 2; }

sources() {
    if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
if (($#)); then
    files=("$@")
else
    mapfile -d '' -t files < <(sources)
fi
((${#files[@]})) || { echo "check-format: no C++ files to check" >&2; exit 2; }

# clang-format names each place that differs with a "FILE:LINE:COLUMN: error: code should be
# clang-formatted" line, followed by the line as it stands.
report=$("$clangFormat" --dry-run --Werror --style=file "${files[@]}" 2>&1) && status=0 || status=$?
version=$("$clangFormat" --version | grep -o '[0-9][0-9.]*' | head -n 1)
if ((status == 0)); then
    echo "check-format: the ${#files[@]} files checked follow .clang-format (clang-format $version)."
    exit 0
fi
mapfile -t places < <(sed -n 's/^\([^ ]*:[0-9]*:[0-9]*\): error: code should be clang-formatted.*/\1/p' <<< "$report")
if ((${#places[@]} == 0)); then
    # Not a difference in format: an unreadable file or a bad style file.
    echo "$report" >&2
    echo "check-format: clang-format $version failed (exit $status)." >&2
    exit "$status"
fi
mapfile -t differing < <(printf '%s\n' "${places[@]}" | sed 's/:[0-9]*:[0-9]*$//' | uniq)
echo "check-format: ${#places[@]} places in ${#differing[@]} files differ from .clang-format (clang-format $version):"
printf '  %s\n' "${places[@]}"
echo "To see the changes: clang-format FILE | diff -u FILE -"
echo "To make them: clang-format -i ${differing[*]}"
exit 1
