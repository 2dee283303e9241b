#!/bin/sh
# Runs a test program on an X display of its own: an X server in memory
# (Xvfb) that picks a free display number itself, so that tests run side by
# side, and that ends with the program. Without Xvfb the test is skipped
# (exit 77); ./build.sh installs it.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the package xvfb to run this test on a display." >&2
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
# The server writes its display number once it takes clients; a server that
# fails ends and closes the pipe empty.
read -r number <"$dir/display" || number=
if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
# The system's D-Bus library, which Qt's X11 platform loads, keeps a buffer
# until exit that is none of ours.
here=$(dirname "$0")
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/xcb-platform.supp" \
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
