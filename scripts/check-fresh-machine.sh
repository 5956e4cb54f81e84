#!/usr/bin/env bash
# Proves the README on a stock Debian 12: makes a minimal bookworm root with debootstrap, clones the
# repository into it, runs the README's test command there (chroot), then a three-change sample of the
# mutation script, then the README's first command under a virtual display until the program's window
# appears. Reports each step's time and result and deletes the root afterwards, whatever happens.
# Downloads about 330 MB of packages; most of its time (an hour or more on two busy shared cores) goes
# into the builds: two for the test command, one for the mutation sample. Not part of the CI run.
#
# Usage, as root: scripts/check-fresh-machine.sh [REPOSITORY [REF]]
#   REPOSITORY  a path or URL git can clone; the repository this script lives in by default
#   REF         the commit to check out; HEAD by default (committed work only)
# Environment:
#   CORVANE_FRESH_CACHE=DIR  keep the downloaded packages in DIR for the next run (off by default);
#                            the root itself is always new
#   CORVANE_FRESH_WINDOW_WAIT=SECONDS  how long the first command may take to show the window (900)
set -euo pipefail

readonly suite=bookworm
readonly window_title="Maltrey Corvane Hydraulic System"
readonly checkout=/root/corvane-hydraulics
readonly window_wait=${CORVANE_FRESH_WINDOW_WAIT:-900}
readonly path_in_root=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

script_dir=$(cd "$(dirname "$0")" && pwd)
repository=${1:-$(git -C "$script_dir" rev-parse --show-toplevel)}
ref=${2:-HEAD}

if [ "$(id -u)" -ne 0 ]; then
    echo "check-fresh-machine: debootstrap, chroot and mount need root; run it as root." >&2
    exit 2
fi

# ---- the mirror, from this machine's apt sources ----

# The first URI of an enabled deb822 stanza (/etc/apt/sources.list.d/*.sources) that carries the suite.
deb822_uri() {
    local wanted=$1 file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -r "$file" ] || continue
        awk -v wanted="$wanted" '
            function flush() {
                if (!found && uri != "" && enabled != "no" && (" " types " ") ~ / deb / \
                    && (" " suites " ") ~ (" " wanted " ")) {
                    print uri
                    found = 1
                }
                types = suites = uri = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[A-Za-z-]+:/ {
                key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^[ \t]+/, ""); value = $0
                if (key == "types") types = value
                else if (key == "suites") suites = value
                else if (key == "uris") { split(value, uris, /[ \t]+/); uri = uris[1] }
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }' "$file"
    done
}

# The URI of the first one-line "deb" source (/etc/apt/sources.list, *.list) that carries the suite.
one_line_uri() {
    local wanted=$1 file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -r "$file" ] || continue
        awk -v wanted="$wanted" '
            $1 != "deb" { next }
            {
                i = 2
                if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
                if ($(i + 1) == wanted) { print $i; exit }
            }' "$file"
    done
}

source_uri() {
    { deb822_uri "$1"; one_line_uri "$1"; } | sed -n 1p
}

# ---- steps, timing and the report ----

step_names=()
step_times=()
step_results=()
failed=0

seconds_since() { echo $(($(date +%s) - $1)); }
as_minutes() { printf '%dm %02ds' $(($1 / 60)) $(($1 % 60)); }

# Records a finished step; a result other than "ok..." counts as a failure.
record() {
    step_names+=("$1")
    step_times+=("$(as_minutes "$2")")
    step_results+=("$3")
    [[ $3 == ok* ]] || failed=1
    echo "== $1: $3 ($(as_minutes "$2"))"
}

# Prints the table of steps and ends the run, failed if any step failed.
finish() {
    echo
    local total
    total=$(as_minutes "$(seconds_since "$started")")
    echo "Fresh-machine check of $commit ($suite, debootstrap minbase), $total in all:"
    local i
    for i in "${!step_names[@]}"; do
        printf '  %-56s %8s  %s\n' "${step_names[$i]}" "${step_times[$i]}" "${step_results[$i]}"
    done
    if [ "$failed" -eq 0 ]; then
        echo "Result: both README commands and the mutation script work on a stock Debian 12."
    else
        echo "Result: FAILED."
    fi
    exit "$failed"
}

# Runs a command in the root with a clean environment, as a login on a fresh machine would.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH="$path_in_root" LANG=C.UTF-8 TERM=dumb "$@"
}

# Runs one step; its output goes to a log whose end is shown when it fails.
run_step() {
    local name=$1 log=$logs/$2
    shift 2
    local start status=0
    start=$(date +%s)
    echo "== $name ..."
    "$@" > "$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        record "$name" "$(seconds_since "$start")" ok
    else
        record "$name" "$(seconds_since "$start")" "FAILED (exit $status)"
        echo "-- last 40 lines of $log:"
        tail -n 40 "$log"
    fi
}

# ---- clean-up, whatever happens ----

workdir=
root=
logs=
mounts=() # mount points in the root, in the order they were mounted
background=() # processes started in the root that may still run

cleanup() {
    local status=$? pid i
    set +e
    trap - EXIT INT TERM
    for pid in "${background[@]}"; do
        kill -TERM -- "-$pid" 2> /dev/null || kill -TERM "$pid" 2> /dev/null
    done
    # Anything left running inside the root was started by one of the steps above.
    if [ -n "$root" ]; then
        for pid in /proc/[0-9]*; do
            [ "$(readlink "$pid/root" 2> /dev/null)" = "$root" ] && kill -KILL "${pid#/proc/}" 2> /dev/null
        done
        sleep 1
    fi
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[$i]}" 2> /dev/null || umount -l "${mounts[$i]}"
    done
    if [ -n "$workdir" ]; then
        if grep -q " $workdir/" /proc/mounts; then
            echo "check-fresh-machine: something is still mounted under $workdir; not deleting it." >&2
            status=1
        else
            rm -rf --one-file-system "$workdir"
        fi
    fi
    if [ -n "$logs" ]; then
        if [ "$failed" -eq 0 ] && [ "$status" -eq 0 ]; then
            rm -rf "$logs"
        else
            echo "Step logs kept in $logs"
        fi
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Mounts are private, so that nothing mounted or unmounted under them reaches the machine's own /dev.
mount_in_root() {
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
    mount --make-private "$target"
}

# ---- the run ----

mirror=$(source_uri "$suite")
if [ -z "$mirror" ]; then
    echo "check-fresh-machine: no enabled apt source of this machine carries $suite." >&2
    exit 2
fi
updates_mirror=$(source_uri "$suite-updates")
security_mirror=$(source_uri "$suite-security")

commit=$(git -C "$repository" rev-parse --verify "$ref^{commit}" 2> /dev/null \
    || git ls-remote "$repository" "$ref" | cut -f1 | sed -n 1p)
if [ -z "$commit" ]; then
    echo "check-fresh-machine: $ref names no commit in $repository." >&2
    exit 2
fi

for tool in debootstrap git; do
    if ! command -v "$tool" > /dev/null; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$tool"
    fi
done

started=$(date +%s)
workdir=$(mktemp -d /tmp/corvane-fresh.XXXXXX)
root=$workdir/root
logs=$(mktemp -d /tmp/corvane-fresh-logs.XXXXXX)
echo "Checking $commit of $repository in $root"

cache_options=()
if [ -n "${CORVANE_FRESH_CACHE:-}" ]; then
    mkdir -p "$CORVANE_FRESH_CACHE/debootstrap" "$CORVANE_FRESH_CACHE/apt/partial"
    cache_options=(--cache-dir="$(cd "$CORVANE_FRESH_CACHE/debootstrap" && pwd)")
    echo "Package cache: $CORVANE_FRESH_CACHE"
fi

run_step "Minimal $suite root (debootstrap)" debootstrap.log \
    debootstrap --variant=minbase "${cache_options[@]}" "$suite" "$root" "$mirror"
[ "$failed" -eq 0 ] || finish

# The root's apt sources are this machine's, as a stock installation has them: the release, its updates
# and the security archive. Services that packages would start have no init system here and stay off.
{
    echo "deb $mirror $suite main"
    [ -z "$updates_mirror" ] || echo "deb $updates_mirror $suite-updates main"
    [ -z "$security_mirror" ] || echo "deb $security_mirror $suite-security main"
} > "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs tmpfs
if [ -n "${CORVANE_FRESH_CACHE:-}" ]; then
    mount_in_root /var/cache/apt/archives --bind "$CORVANE_FRESH_CACHE/apt"
fi

clone() {
    git clone --quiet --no-hardlinks "$repository" "$root$checkout" \
        && git -C "$root$checkout" checkout --quiet --detach "$commit" \
        && git -C "$root$checkout" log -1 --format='%h %s'
}
run_step "Clone of the repository" clone.log clone
[ "$failed" -eq 0 ] || finish

run_step "README test command: scripts/test.sh" test.log \
    in_root bash -c "cd $checkout && scripts/test.sh"
grep -E 'tests passed|tests failed|Total Test time' "$logs/test.log" | sed 's/^/   /' || true

# The mutation script needs more than the build (a copy of the tree, Perl, no ccache here): a small
# sample shows whether it runs on a stock machine.
readonly mutation_sample="scripts/mutate.sh --max 3 --seed 1 src/window/reset.cpp"
run_step "Mutation sample: $mutation_sample" mutate.log \
    in_root bash -c "cd $checkout && $mutation_sample"
grep -E '^\[|^Score' "$logs/mutate.log" | sed 's/^/   /' || true

run_step "Virtual display tools in the root (xvfb, x11-utils)" display-tools.log \
    in_root bash -c 'apt-get update -qq \
        && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb x11-utils'

# A display number no X server of this machine uses: the root shares the machine's abstract sockets.
display_number() {
    local n
    for ((n = 140; n < 200; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "$root/tmp/.X$n-lock" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        echo "$n"
        return
    done
}

# Starts the README's first command under Xvfb in the root and waits for the program's window.
first_command() {
    local display waited=0 xvfb program
    display=:$(display_number)
    setsid chroot "$root" /usr/bin/env -i HOME=/root PATH="$path_in_root" LANG=C.UTF-8 \
        Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$logs/xvfb.log" 2>&1 &
    xvfb=$!
    background+=("$xvfb")
    until in_root env DISPLAY="$display" xwininfo -root > /dev/null 2>&1; do
        ((waited++ < 30)) || { echo "Xvfb did not start on $display"; return 1; }
        sleep 1
    done
    echo "Xvfb runs on $display"
    setsid chroot "$root" /usr/bin/env -i HOME=/root PATH="$path_in_root" LANG=C.UTF-8 DISPLAY="$display" \
        bash -c "cd $checkout && scripts/setup.sh && ./build/corvane-hydraulics" &
    program=$!
    background+=("$program")
    local start
    start=$(date +%s)
    # grep reads the whole list (no -q), so that xwininfo never fails on a closed pipe.
    while ! in_root env DISPLAY="$display" xwininfo -root -tree 2> /dev/null \
        | grep -F "\"$window_title\"" > /dev/null; do
        if ! kill -0 "$program" 2> /dev/null; then
            wait "$program" && echo "The first command ended without showing the window." \
                || echo "The first command failed (exit $?) before the window appeared."
            return 1
        fi
        if (($(seconds_since "$start") > window_wait)); then
            echo "No window \"$window_title\" after $window_wait s."
            return 1
        fi
        sleep 1
    done
    echo "The window \"$window_title\" appeared $(seconds_since "$start") s after the command started:"
    in_root env DISPLAY="$display" xwininfo -root -tree | grep -F "\"$window_title\""
    sleep 3
    if ! kill -0 "$program" 2> /dev/null; then
        echo "The program ended within 3 s of showing its window."
        return 1
    fi
    echo "Still running 3 s later; stopping it."
    kill -TERM -- "-$program"
    wait "$program" || true
    kill -TERM -- "-$xvfb"
    wait "$xvfb" || true
    background=()
}
run_step "README first command under Xvfb, until its window shows" first-command.log first_command
sed 's/^/   /' "$logs/first-command.log" | grep -E 'Xvfb runs|window|running' || true

finish
