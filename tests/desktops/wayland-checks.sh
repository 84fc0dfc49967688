# SPDX-License-Identifier: MIT
# The Wayland desktops, for scripts/desktops.sh. sway and weston run headless
# in a session script of their own, as an ordinary user (sway refuses root):
# run as root, that is nobody, the account every Debian system has for what
# must own nothing, with a copy of the program and of the session's scripts
# in the run's own folder, which it can read wherever the sources are.
# GNOME's and KDE's compositors run nested (nested-session.sh).

# The scripted pointer for sway's headless seat, built from its sources here
# once a run.
WLPOINTER_SOURCE=$root/tests/desktops/wlpointer

run_wayland_session() {
  local compositor=$1
  if ! command -v "$compositor" >/dev/null || ! command -v jq >/dev/null; then
    result desktop n/a "$compositor or jq is not installed"; return
  fi
  local session=$work/$compositor
  mkdir -p "$session"
  local wlpointer=$work/wlpointer/wlpointer
  if [ ! -x "$wlpointer" ]; then
    mkdir -p "$work/wlpointer"
    make -s -C "$WLPOINTER_SOURCE" OUT="$work/wlpointer" >/dev/null 2>&1 \
      || { result desktop n/a "wlpointer did not build (needs make, gcc, libwayland-dev, libwayland-bin)"; return; }
  fi
  echo "$PLACES" >"$session/places"
  local runner=() program=$PROGRAM scripts=$root
  if [ "$(id -u)" -eq 0 ]; then
    scripts=$session/sources
    mkdir -p "$scripts/tests"
    cp -r "$root/scripts" "$scripts/"
    cp -r "$root/tests/desktops" "$scripts/tests/"
    program=$session/$(basename "$PROGRAM")
    cp "$PROGRAM" "$program"
    chown -R nobody: "$session"
    runner=(runuser -u nobody -- env HOME="$session")
  fi
  local check outcome detail
  while IFS=$'\t' read -r check outcome detail; do
    result "$check" "$outcome" "$detail"
  done < <(timeout 90 "${runner[@]}" "$scripts/tests/desktops/wayland-session.sh" "$compositor" \
             "$program" "$session/places" "$wlpointer" "$session")
}

# GNOME's or KDE's compositor nested in an Xvfb window, at a scale.
run_nested_desktop() { # compositor scale
  local tool
  for tool in Xvfb xdotool import convert dbus-run-session /usr/libexec/at-spi-bus-launcher "$1"; do
    if ! command -v "$tool" >/dev/null; then result desktop n/a "$tool is not installed"; return; fi
  done
  if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    result desktop n/a "python3-pyatspi is not installed"; return
  fi
  local session=$work/$DESKTOP
  mkdir -p "$session"
  echo "$PLACES" >"$session/places"
  local check outcome detail
  while IFS=$'\t' read -r check outcome detail; do
    result "$check" "$outcome" "$detail"
  done < <(timeout 300 "$root/tests/desktops/nested-session.sh" "$DESKTOP" "$1" "$2" \
             "$PROGRAM" "$session/places" "$session" 2>/dev/null)
}
