#!/usr/bin/env bash
# Checks that each room of src/ includes only the rooms below it, following our own headers through to
# everything they include in turn:
#   src/toolkit/                   nothing of the model's rooms
#   src/flow/, src/glyphs/         the toolkit and each other
#   src/model/                     no room above it and no Qt Widgets header (it holds no widget)
#   src/chart/, src/classroom/,    not src/app/, which starts the program; the chart and the classroom
#   src/window/                    are the window's, and the window includes neither classroom nor app
#   src/lessons/                   the lesson panel over the window: neither classroom nor app, and
#                                  nothing below it includes it
#
# Usage: scripts/check-rooms.sh QT_WIDGETS_INCLUDE_DIR
# Exit 0 when every room keeps to its rules, 1 with each breach listed otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

widgetsDir=${1:?usage: scripts/check-rooms.sh QT_WIDGETS_INCLUDE_DIR}
[[ -d $widgetsDir ]] || { echo "check-rooms: no folder $widgetsDir" >&2; exit 2; }

# The rooms a room must not reach, as a regular expression over src/-relative paths.
forbiddenFor() {
    case "$1" in
    toolkit) echo '^(flow|glyphs|model|chart|classroom|window|lessons|app)/' ;;
    flow | glyphs) echo '^(model|chart|classroom|window|lessons|app)/' ;;
    model) echo '^(chart|classroom|window|lessons|app)/' ;;
    chart) echo '^(classroom|lessons|app)/' ;;
    classroom) echo '^app/' ;;
    window) echo '^(classroom|lessons|app)/' ;;
    lessons) echo '^(classroom|app)/' ;;
    *) echo '^$' ;;
    esac
}

# The quoted and the angled includes of one file.
quotedIncludes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }
angledIncludes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$1"; }

# Every header of src/ that a file reaches, itself included, one per line (src/-relative).
declare -A reached
reach() {
    local header
    for header in $(quotedIncludes "$1"); do
        [[ -f src/$header && -z ${reached[$header]:-} ]] || continue
        reached[$header]=1
        reach "src/$header"
    done
}

breaches=0
while IFS= read -r file; do
    relative=${file#src/}
    room=${relative%%/*}
    forbidden=$(forbiddenFor "$room")
    reached=()
    reach "$file"
    for header in "${!reached[@]}"; do
        if [[ $header =~ $forbidden ]]; then
            echo "$file reaches src/$header"
            breaches=$((breaches + 1))
        fi
    done
    if [[ $room == model ]]; then
        sources=("$file")
        for header in "${!reached[@]}"; do
            sources+=("src/$header")
        done
        for source in "${sources[@]}"; do
            for header in $(angledIncludes "$source"); do
                if [[ -f $widgetsDir/$header ]]; then
                    echo "$file reaches the Qt Widgets header <$header> (through $source)"
                    breaches=$((breaches + 1))
                fi
            done
        done
    fi
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if ((breaches > 0)); then
    echo "check-rooms: $breaches includes reach a room they must not"
    exit 1
fi
echo "check-rooms: every room of src/ includes only what lies below it"
