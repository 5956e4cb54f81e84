#!/usr/bin/env bash
# Mutation testing: makes one small change at a time in a source file, rebuilds, runs the chosen test
# suites and lists the changes no suite noticed. It works on a copy of the tree inside its own build
# folder, so the working tree is never touched, and puts the file back after every change.
set -euo pipefail

usage() {
    cat <<'EOF'
usage: scripts/mutate.sh [options] FILE [SUITES]

  FILE      source file, relative to the repository root, e.g. src/window/brakes.cpp
  SUITES    regular expression over the test suite names (as for ctest -R), e.g. 'tst_brakes|tst_glyphs';
            by default the suites that cover FILE (see suitesFor below), else every suite

options:
  --max N       run a sample of N changes; the sample depends only on FILE, the line range and the seed
  --seed S      seed of the sample (default 1)
  --lines A-B   change only lines A to B; several ranges or single lines are separated by commas
  --list        print the changes and stop, without building
  --timeout S   seconds one suite may run before the change counts as caught (default 300)
  --build DIR   build folder (default build-mutate)
  --rev REV     test the tree of commit REV (e.g. HEAD) instead of the working tree, so that a
                later run with new tests can be compared with the same changes before them

The changes: delete a statement, flip a comparison (< <=, > >=, == !=), swap true and false, add one to
an integer constant, reverse a flow direction (Down Up, Left Right). Comments, includes and assertions
are left alone. The list is the same on every run for the same file (scripts/mutate.pl makes it).

The suites that start the programs, install them or load the translations rebuild those after each
change. What the build, git and Perl need is installed when missing, as scripts/setup.sh does; ccache
speeds up the rebuilds where it is installed.
EOF
}

# The suites that observe each file's behaviour, fastest first. The fuzz comes last in the lists of the
# handler files: it notices what only a sequence of clicks shows (the signal markers trembling on after the
# engine stop, say).
suitesFor() {
    case "$1" in
    src/window/brakes.cpp) echo 'tst_brakes|tst_glyphs|tst_window|tst_speed|tst_faults|tst_fuzz' ;;
    src/window/levelling.cpp) echo 'tst_levelling|tst_glyphs|tst_robustness|tst_faults|tst_fuzz' ;;
    src/window/bootload.cpp) echo 'tst_bootload|tst_supply|tst_robustness|tst_speed|tst_faults|tst_fuzz' ;;
    src/window/supply.cpp) echo 'tst_supply|tst_window|tst_levelling|tst_bootload|tst_robustness|tst_faults|tst_fuzz' ;;
    src/window/depletion.cpp) echo 'tst_supply|tst_speed|tst_faults|tst_fuzz' ;;
    src/window/lifecycle.cpp) echo 'tst_window|tst_robustness|tst_levelling|tst_fuzz' ;;
    src/window/reset.cpp) echo 'tst_classroom|tst_faults|tst_fuzz' ;;
    src/classroom/pausemenu.cpp) echo 'tst_pause|tst_classroom|tst_chart|tst_fuzz' ;;
    src/window/keyspage.cpp) echo 'tst_translations|tst_window' ;;
    src/model/faults.cpp | src/model/faults.h) echo 'tst_faults|tst_fuzz' ;;
    src/classroom/faultsmenu.cpp) echo 'tst_faults|tst_window|tst_access|tst_chart|tst_fuzz' ;;
    src/classroom/viewmenu.cpp) echo 'tst_classroom|tst_speed|tst_access|tst_window|tst_robustness|tst_fuzz' ;;
    src/classroom/zoommenu.cpp) echo 'tst_zoom|tst_classroom|tst_fuzz' ;;
    src/chart/pressurechartmodule.cpp) echo 'tst_classroom|tst_modules' ;;
    src/chart/*) echo 'tst_chart|tst_classroom|tst_highdpi|tst_robustness|tst_fuzz' ;;
    src/window/mainunit.cpp) echo 'tst_window|tst_access|tst_highdpi|tst_glyphs|tst_flow|tst_robustness' ;;
    src/model/modelstate.h | src/model/pressures.h) echo 'tst_window|tst_supply|tst_classroom' ;;
    src/model/items.h | src/window/itemgroups.h | src/window/mainunit.h) echo 'tst_window|tst_brakes|tst_levelling|tst_bootload|tst_classroom' ;;
    src/window/pipesteps.h) echo 'tst_flow|tst_brakes|tst_levelling|tst_supply|tst_bootload' ;;
    src/window/aboutboxunit.*) echo 'tst_window|tst_access|tst_highdpi|tst_translations' ;;
    src/window/*.h) echo 'tst_window|tst_supply|tst_brakes|tst_levelling|tst_bootload|tst_classroom' ;;
    src/flow/*) echo 'tst_flow|tst_brakes|tst_levelling|tst_supply|tst_economy' ;;
    src/glyphs/pictures.cpp) echo 'tst_pictures|tst_window|tst_highdpi' ;;
    src/glyphs/*) echo 'tst_glyphs|tst_highdpi|tst_window' ;;
    src/toolkit/clock.* | src/toolkit/timer.*) echo 'tst_clock|tst_pause|tst_speed|tst_classroom|tst_supply|tst_brakes|tst_robustness' ;;
    src/toolkit/canvas.*) echo 'tst_canvas|tst_flow|tst_glyphs|tst_pictures' ;;
    src/toolkit/colors.*) echo 'tst_canvas|tst_window|tst_glyphs|tst_pictures' ;;
    src/toolkit/controls.*) echo 'tst_canvas|tst_window|tst_access|tst_highdpi|tst_glyphs|tst_translations|tst_pause|tst_economy|tst_fuzz' ;;
    src/toolkit/datafolders.*) echo 'tst_soundplayer|tst_translations|tst_install' ;;
    src/toolkit/soundplayer.*) echo 'tst_soundplayer|tst_levelling|tst_robustness|tst_install' ;;
    src/toolkit/soundmodule.cpp) echo 'tst_soundplayer|tst_modules' ;;
    src/toolkit/modules.* | src/toolkit/firstpaint.*) echo 'tst_modules|tst_program|tst_install' ;;
    src/toolkit/application.*) echo 'tst_window|tst_access|tst_levelling|tst_robustness|tst_fuzz' ;;
    src/toolkit/deferredicon.*) echo 'tst_window|tst_highdpi' ;;
    src/toolkit/zoom.*) echo 'tst_zoom|tst_economy|tst_fuzz' ;;
    src/app/application.*) echo 'tst_program|tst_window|tst_translations|tst_levelling' ;;
    src/app/main.cpp) echo 'tst_program|tst_install' ;;
    src/app/translations.*) echo 'tst_translations|tst_program|tst_install' ;;
    tools/clicksound.*) echo 'tst_soundplayer' ;;
    tools/make_click.cpp | tools/make_icons.cpp) echo 'tst_install' ;;
    tools/snapshot.cpp) echo 'tst_program' ;;
    src/model/jsontext.*) echo 'tst_setupfile|tst_lessonfile|tst_setups|tst_program' ;;
    src/model/lessonfile.*) echo 'tst_lessonfile|tst_lessons|tst_program' ;;
    src/model/lessonresults.*) echo 'tst_results' ;;
    src/classroom/lessonsmenu.cpp) echo 'tst_lessons|tst_results|tst_window|tst_access' ;;
    src/lessons/*) echo 'tst_lessons|tst_results' ;;
    *) suitesIncluding "$1" ;;
    esac
}

# A file without a row above is tested by the suite named after it (tst_<name>) and by every suite that
# includes its header; a file that no suite reaches so is tested by them all, and the script says so.
suitesIncluding() {
    local file=$1 stem header suite found=()
    stem=$(basename "${file%.*}")
    header=${file%.*}.h
    header=${header#src/}
    [[ -f tests/tst_$stem.cpp ]] && found+=("tst_$stem")
    for suite in tests/tst_*.cpp; do
        suite=$(basename "${suite%.cpp}")
        [[ $suite != "tst_$stem" ]] && grep -q "#include \"$header\"" "tests/$suite.cpp" && found+=("$suite")
    done
    if ((${#found[@]} == 0)); then
        echo "no suite is named after $file or includes $header: every suite runs" >&2
        echo '.'
        return
    fi
    local IFS='|'
    echo "${found[*]}"
}

max=0 seed=1 lines="" listOnly=0 timeoutSec=300 buildDir=build-mutate rev=""
args=()
while (($#)); do
    case "$1" in
    --max) max=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --lines) lines=$2; shift 2 ;;
    --list) listOnly=1; shift ;;
    --timeout) timeoutSec=$2; shift 2 ;;
    --build) buildDir=$2; shift 2 ;;
    --rev) rev=$2; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "unknown option $1" >&2; usage >&2; exit 2 ;;
    *) args+=("$1"); shift ;;
    esac
done
((${#args[@]} >= 1 && ${#args[@]} <= 2)) || { usage >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# What the build needs, and git and Perl (with Digest::MD5) for the copy of the tree and the changes.
scripts/install-packages.sh git perl
mkdir -p "$buildDir"
buildDir=$(cd "$buildDir" && pwd)
file=${args[0]#./}
# The files to test: the working tree, or the tree of a commit unpacked beside the build.
source=.
if [[ -n $rev ]]; then
    source=$buildDir/rev
    rm -rf "$source" && mkdir -p "$source"
    git archive "$rev" | tar -x -C "$source"
fi
[[ -f $source/$file ]] || { echo "no such file: $file" >&2; exit 2; }
suitePattern=${args[1]:-$(suitesFor "$file")}
mapfile -t suites < <(for t in "$source"/tests/tst_*.cpp; do basename "$t" .cpp; done | grep -E -- "$suitePattern" || true)
((${#suites[@]})) || { echo "no suite matches '$suitePattern'" >&2; exit 2; }
lineRanges=${lines:-1-1000000000}

# Lists the changes, one a line: line, column, the text replaced, its replacement, a description.
listMutants() {
    perl "$root/scripts/mutate.pl" list "$source/$file" "$lineRanges" "$max" "$seed" "$file"
}

mutantList=$(listMutants)
mutants=()
[[ -z $mutantList ]] || mapfile -t mutants <<<"$mutantList"
if ((listOnly)); then
    for m in "${mutants[@]}"; do
        IFS=$'\t' read -r ln col from to what <<<"$m"
        echo "$file:$ln: $what"
    done
    echo "${#mutants[@]} changes"
    exit 0
fi

# The copy of the tree the changes are made in: only files that differ are copied, so the build stays
# incremental. A copied file takes the time of the copy, not its own: a file of another revision may be
# older than the objects built from what it replaces, and the build must still see it changed.
tree=$buildDir/tree
build=$tree/build
mkdir -p "$tree"
treeFiles() {
    if [[ -n $rev ]]; then
        (cd "$source" && find . -type f -printf '%P\0')
    else
        git ls-files --cached --others --exclude-standard -z
    fi
}
treeFiles >"$buildDir/files"
declare -A inSource
while IFS= read -r -d '' f; do
    [[ -f $source/$f ]] || continue
    inSource[$f]=1
    if ! cmp -s "$source/$f" "$tree/$f"; then
        mkdir -p "$tree/$(dirname "$f")"
        cp "$source/$f" "$tree/$f"
    fi
done <"$buildDir/files"
# A file deleted or renamed since the last run goes from the copy too, lest the build still find it.
while IFS= read -r -d '' f; do
    [[ -n ${inSource[$f]:-} ]] || rm -f "$tree/$f"
done < <(cd "$tree" && find . -path ./build -prune -o -type f -printf '%P\0')
log=$buildDir/log
mkdir -p "$log"
# ccache shortens the rebuilds where it is installed; the build folder is configured again when that changed.
launcher=$(command -v ccache || true)
if [[ ! -f $build/build.ninja ]] \
    || ! grep -q "^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=$launcher\$" "$build/CMakeCache.txt"; then
    cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
        -DCORVANE_TESTS_BUILD_PROGRAMS=OFF >"$log/configure.txt" 2>&1 \
        || { echo "the tree does not configure; see $log/configure.txt" >&2; exit 1; }
fi

target=$tree/$file
saved=$(mktemp)
cp -p "$target" "$saved"
# Whatever happens, the file goes back as it was; its time is new, so the next build compiles it again.
restore() { cat "$saved" >"$target"; }
trap 'restore; rm -f "$saved"' EXIT
trap 'exit 130' INT TERM

export QT_QPA_PLATFORM=offscreen

buildSuites() {
    cmake --build "$build" -j2 --target "$@" "${suites[@]}" >"$log/build.txt" 2>&1
}

# Builds and runs the suites in order, each only if the ones before it passed; prints the first that fails,
# "build" if the change does not compile, or nothing.
firstFailingSuite() {
    local suite status
    for suite in "${suites[@]}"; do
        if ! cmake --build "$build" -j2 --target "$suite" >"$log/build.txt" 2>&1; then
            echo build
            return
        fi
        status=0
        (cd "$build/tests" && timeout "$timeoutSec" "./$suite" >"$log/$suite.txt" 2>&1) || status=$?
        if ((status == 124)); then
            echo "$suite (timed out)"
            return
        elif ((status != 0)); then
            # The suite and its first failing test function.
            echo "$suite $(grep -m1 -o '^FAIL!  : [^(]*' "$log/$suite.txt" | sed 's/.*:://')"
            return
        fi
    done
}

echo "$file: ${#mutants[@]} changes; suites: ${suites[*]}"
# The suites that run in German or Spanish need the translations, which the program's build makes.
buildSuites click-sound release_translations || { echo "the unchanged tree does not build; see $log/build.txt" >&2; exit 1; }
# Fastest suite first, so that a caught change costs the least.
declare -A seconds
for suite in "${suites[@]}"; do
    start=$(date +%s.%N)
    (cd "$build/tests" && timeout "$timeoutSec" "./$suite" >"$log/$suite.txt" 2>&1) || {
        echo "$suite fails on the unchanged tree; see $log/$suite.txt" >&2
        exit 1
    }
    seconds[$suite]=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
done
mapfile -t suites < <(for s in "${suites[@]}"; do echo "${seconds[$s]} $s"; done | sort -n | cut -d' ' -f2)
echo "suites pass unchanged, in order: $(for s in "${suites[@]}"; do printf '%s (%s s) ' "$s" "${seconds[$s]}"; done)"

killed=0 survived=0 broken=0
survivors=()
index=0
for m in "${mutants[@]}"; do
    index=$((index + 1))
    IFS=$'\t' read -r ln col from to what <<<"$m"
    restore
    perl "$root/scripts/mutate.pl" apply "$target" "$ln" "$col" "$from" "$to"
    label="$file:$ln: $what"
    started=$SECONDS
    failing=$(firstFailingSuite)
    if [[ $failing == build ]]; then
        broken=$((broken + 1))
        echo "[$index/${#mutants[@]}] does not compile  $label  ($((SECONDS - started)) s)"
    elif [[ -n $failing ]]; then
        killed=$((killed + 1))
        echo "[$index/${#mutants[@]}] caught by $failing  $label  ($((SECONDS - started)) s)"
    else
        survived=$((survived + 1))
        survivors+=("$label")
        echo "[$index/${#mutants[@]}] SURVIVED  $label  ($((SECONDS - started)) s)"
    fi
done
restore

echo
echo "Survivors in $file:"
for s in "${survivors[@]}"; do echo "  $s"; done
echo "Score $file: killed $killed / $((killed + survived)) (survived $survived; $broken did not compile, not counted)"
