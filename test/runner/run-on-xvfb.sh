#!/usr/bin/env bash
# Runs a window test on a real X display with a window manager, as a user's
# desktop has them: a virtual X server (Xvfb) of the size given, openbox
# managing it with the configuration given (a panel's room kept along its
# edges), and the test on Qt's X11 platform.
#
#   run-on-xvfb.sh WIDTHxHEIGHT openbox-rc.xml program [arguments...]
#
# It waits on the server's and the window manager's own word that they are
# ready, never on the clock, and ends both, and removes what it made, however
# the test ends. Its exit status is the test's; when the test fails, what the
# server and the window manager said follows its output.
set -euo pipefail

size=$1
# openbox reads its configuration after leaving the current folder.
rc=$(realpath "$2")
shift 2
# Generous deadlines for the starts, on a machine loaded by a parallel build.
deadline=120

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Xvfb takes the first free display and writes its number to the
# descriptor once it accepts clients; -noreset keeps it up between clients.
mkfifo "$work/display" "$work/managed"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
if ! read -r -t "$deadline" number <>"$work/display" || [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

# openbox runs its start-up command once it manages the screen.
openbox --config-file "$rc" --startup "sh -c 'echo managed >$work/managed'" \
    >"$work/openbox.log" 2>&1 &
pids+=($!)
if ! read -r -t "$deadline" _ <>"$work/managed"; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
# No session bus: the test starts none (the X11 platform would have libdbus
# launch one for the display, which would outlive the test).
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The system's D-Bus library, which Qt's X11 platform loads, keeps a buffer
# until exit that is none of ours.
here=$(dirname "$0")
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(realpath "$here")/xcb-platform.supp"
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    for server in xvfb openbox; do
        echo "--- $server.log (the test ended with $status):"
        cat "$work/$server.log"
    done
fi >&2
exit "$status"
