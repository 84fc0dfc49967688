# SPDX-License-Identifier: MIT
# The Wayland desktops, for scripts/desktops.sh. sway and weston run headless
# as an ordinary user (sway refuses root), in a session script of their own;
# GNOME's and KDE's compositors run nested (nested-session.sh).

WAYLAND_USER=tester
WLPOINTER_SOURCE=${WLPOINTER_SOURCE:-/work/shared/tools/wlpointer}

run_wayland_session() {
  local compositor=$1
  if ! command -v "$compositor" >/dev/null || ! command -v jq >/dev/null; then
    result desktop n/a "$compositor or jq is not installed"; return
  fi
  if [ "$(id -u)" -eq 0 ] && ! id "$WAYLAND_USER" >/dev/null 2>&1; then
    useradd -m "$WAYLAND_USER" || { result desktop n/a "could not create the user $WAYLAND_USER"; return; }
  fi
  local session=$work/$compositor
  mkdir -p "$session"
  local wlpointer=$work/wlpointer/wlpointer
  if [ ! -x "$wlpointer" ]; then
    if [ ! -f "$WLPOINTER_SOURCE/wlpointer.c" ]; then
      result desktop n/a "wlpointer's sources are not at $WLPOINTER_SOURCE"; return
    fi
    mkdir -p "$work/wlpointer"
    make -s -C "$WLPOINTER_SOURCE" OUT="$work/wlpointer" >/dev/null 2>&1 \
      || { result desktop n/a "wlpointer did not build (needs libwayland-dev, libwayland-bin)"; return; }
  fi
  echo "$PLACES" >"$session/places"
  local runner=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R "$WAYLAND_USER" "$session"
    runner=(runuser -u "$WAYLAND_USER" --)
  fi
  local check outcome detail
  while IFS=$'\t' read -r check outcome detail; do
    result "$check" "$outcome" "$detail"
  done < <(timeout 90 "${runner[@]}" "$root/tests/desktops/wayland-session.sh" "$compositor" \
             "$PROGRAM" "$session/places" "$wlpointer" "$session")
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
