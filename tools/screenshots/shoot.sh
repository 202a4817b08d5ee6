#!/usr/bin/env bash
# Takes the README's pictures from the built programs: the launcher and the silicon
# transistor database, in English, on a private desktop of their own.
#   tools/screenshots/shoot.sh [build folder] [output folder]
# The desktop is the screen reader walk's (tests/atspi/walk/desktop.py): an X server on a display
# that the server itself finds free, its own D-Bus session and window manager, all stopped
# at the end. Needs what the walk needs (Xvfb, dbus-daemon, the AT-SPI bus launcher,
# openbox, xdotool, xprop, python3), and ImageMagick's import.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
out="$(mkdir -p "${2:-$here/../../docs}" && cd "${2:-$here/../../docs}" && pwd)"

if [ -z "${LUMORA_SHOOT_INNER:-}" ]; then
    export LUMORA_SHOOT_INNER=1
    # This script again, inside the desktop, which is ready (its window manager managing
    # the screen) before the script starts.
    exec python3 - "$here/../../tests/atspi" "$0" "$build" "$out" <<'EOF'
import subprocess
import sys
import tempfile

sys.path.insert(0, sys.argv[1])
from walk.desktop import Desktop

with tempfile.TemporaryDirectory() as work, Desktop(work):
    status = subprocess.run(sys.argv[2:]).returncode
sys.exit(status)
EOF
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A copy of the installation tree, in English, so the build's own settings stay as they are.
cp -a "$build/Lumora" "$work/Lumora"
printf 'UK\r\n' > "$work/Lumora/Lang.lng"
rm -f "$work/Lumora/Win.txt"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LUMORA_LAUNCHER_KEY="lumora-shoot-$$"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Waits for the program's main window (a visible window of its class, wider than the
# start-up window), prints its id.
window_of() {
    for _ in $(seq 1 150); do
        for id in $(xdotool search --onlyvisible --class "$1" 2>/dev/null); do
            local width
            width="$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p')"
            [ "${width:-0}" -ge "$2" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "no main window of $1" >&2
    return 1
}

shoot() { # program, least width of its main window, picture name[, what to do before]
    "$work/Lumora/$1" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    local id
    id="$(window_of "$1" "$2")"
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 1.5
    [ -n "${4:-}" ] && "$4" "$id"
    import -frame -window "$id" "$out/$3"
    kill "$pid" 2>/dev/null || true
    echo "$out/$3"
}

# A record shown: a type search, then its first hit.
show_record() {
    xdotool type --delay 50 "BC547"
    xdotool key Return
    sleep 1
    xdotool mousemove --window "$1" 60 262 click 1
    sleep 1
}

shoot Lumora 300 launcher.png
shoot Quarvo 500 quarvo.png show_record
