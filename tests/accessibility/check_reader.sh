#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader finds in the viewer. Sets up what a desktop gives a
# screen reader: a virtual X server of its own (a free display chosen by the
# server), openbox, a private D-Bus session with the AT-SPI bus launcher and
# registry, Qt's accessibility switched on. Then reader_walk.py beside this
# script starts the program and walks its accessible tree from outside.
# Usage: check_reader.sh PROGRAM
# Exits 77 (skip) where a tool is missing, non-zero when a check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:?usage: check_reader.sh PROGRAM}
# Debian's interpreter, which has pyatspi, not whichever python3 comes first.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd

skip() { echo "SKIP: $1 (scripts/packages.sh: QUORVIK_A11Y_PACKAGES)"; exit 77; }
for tool in Xvfb dbus-run-session dbus-send openbox xdotool xprop pkill; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
{ [ -x "$launcher" ] && [ -x "$registry" ]; } || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }
program=$(realpath "$program")

# The rest runs on a session bus of its own, as in a desktop session.
if [ -z "${QUORVIK_READER_SESSION:-}" ]; then
  QUORVIK_READER_SESSION=1 exec dbus-run-session -- bash "$0" "$program"
fi

work=$(mktemp -d /tmp/quorvik-reader.XXXXXX)
chmod 700 "$work"
# The accessibility bus puts its socket here: private to this run.
export XDG_RUNTIME_DIR=$work

pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    # A child of ours first (the launcher's bus daemon): its parent then
    # collects it and ends, where killing the parent first would leave it
    # to an init that may never collect it.
    if pkill -TERM -P "${pids[i]}" 2>/dev/null; then
      within 10 not kill -0 "${pids[i]}" 2>/dev/null
    fi
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop_all EXIT

not() { ! "$@"; }
# Waits up to $1 tenths of a second for a command to succeed.
within() {
  local tries=$1 i
  shift
  for ((i = 0; i < tries; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
within 100 test -s "$work/display" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -1 "$work/display")
export DISPLAY

session_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
a11y_has() {
  dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Started by hand rather than by D-Bus activation, so this script knows them
# and stops them; each is awaited before anything asks for it, or the bus
# would start a second one.
"$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
pids+=($!)
within 100 session_has org.a11y.Bus || { echo "FAIL: the AT-SPI bus launcher did not start" >&2; cat "$work/launcher.log" >&2; exit 1; }
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
             org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
[ -n "$a11y_bus" ] || { echo "FAIL: the AT-SPI bus has no address" >&2; exit 1; }
"$registry" >"$work/registry.log" 2>&1 &
pids+=($!)
within 100 a11y_has org.a11y.atspi.Registry || { echo "FAIL: the AT-SPI registry did not start" >&2; cat "$work/registry.log" >&2; exit 1; }

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
within 100 wm_running || { echo "FAIL: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
echo "# display $DISPLAY, accessibility bus $a11y_bus"
timeout 180 "$python" "$here/reader_walk.py" --program "$program"
