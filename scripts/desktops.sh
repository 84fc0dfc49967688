#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the viewer on real desktops and checks its windows from outside, one
# result row per desktop and check: pass, fail, or n/a with the reason.
#
#   scripts/desktops.sh [--markdown FILE] [DESKTOP...]
#       DESKTOP: a name from the table below (default: all)
#
# X11 desktops run on a virtual X server of their own (Xvfb, 1024 x 768);
# sway and weston run headless, natively on Wayland; GNOME's and KDE's
# Wayland compositors run nested in an Xvfb of their own (1366 x 768 logical
# pixels, at scale 1 and 2). As root it installs what it needs first
# (scripts/packages.sh). Exits non-zero when a check that is expected to pass
# fails; tests/desktops/known-failures lists the rest. QUORVIK_DESKTOPS_SHOTS
# names a folder for the nested desktops' pictures of the preview and about.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/common.sh

PROGRAM=; PLACES_TOOL=; MARKDOWN=
desktops=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) PROGRAM=$2; shift 2 ;;
    --places) PLACES_TOOL=$2; shift 2 ;;
    --markdown) MARKDOWN=$2; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) desktops+=("$1"); shift ;;
  esac
done

# The desktops: name, how it runs (x11: a window manager on Xvfb; wayland: a
# headless compositor; nested: a Wayland compositor in an Xvfb window), the
# program that must be installed, and the output's scale.
DESKTOPS='
none             x11      Xvfb          1
openbox          x11      openbox       1
mutter           x11      mutter        1
kwin             x11      kwin_x11      1
xfwm4            x11      xfwm4         1
sway             wayland  sway          1
weston           wayland  weston        1
gnome-wayland    nested   mutter        1
gnome-wayland-2  nested   mutter        2
kde-wayland      nested   kwin_wayland  1
kde-wayland-2    nested   kwin_wayland  2
'
desktop_row() { awk -v n="$1" '$1 == n { print $2, $3, $4 }' <<<"$DESKTOPS"; }
[ ${#desktops[@]} -gt 0 ] || read -ra desktops < <(awk 'NF { printf "%s ", $1 }' <<<"$DESKTOPS")

# Given a program, it runs inside the suite, which installed what it needs.
if [ -z "$PROGRAM" ]; then
  ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_TEST_PACKAGES[@]}" \
                  "${QUORVIK_DESKTOP_PACKAGES[@]}"
  build_tree --jobs 2 --quiet build "${QUORVIK_BUILD_OPTIONS[@]}" quorvik windowplaces || exit 1
  PROGRAM=$root/build/quorvik
  PLACES_TOOL=$root/build/tests/desktops/windowplaces
fi
PLACES=$("$PLACES_TOOL" 2>/dev/null) || { echo "windowplaces failed" >&2; exit 1; }

work=$(mktemp -d /tmp/quorvik-desktops.XXXXXX)
chmod 755 "$work"
rows=$work/rows
failures=0
unavailable=0
known=$root/tests/desktops/known-failures
DESKTOP=

# result CHECK pass|fail|n/a DETAIL
result() {
  local outcome=$2
  if [ "$outcome" = fail ] && grep -qxF "$DESKTOP: $1" <(sed -n 's/ *#.*//; /./p' "$known"); then
    outcome="fail (known)"
  elif [ "$outcome" = fail ]; then
    failures=$((failures + 1))
  elif [ "$1 $outcome" = "desktop n/a" ]; then
    unavailable=$((unavailable + 1))
  fi
  printf '%-16s %-28s %-12s %s\n' "$DESKTOP" "$1" "$outcome" "$3"
  [ -n "${QUORVIK_DESKTOPS_TIMES:-}" ] && echo "  at $SECONDS s"
  printf '%s\t%s\t%s\t%s\n' "$DESKTOP" "$1" "$outcome" "$3" >>"$rows"
}

at_exit 'rm -rf "$work"'

run_x11_desktop() { # name needed-program
  WM=$1
  local tool
  for tool in Xvfb xdotool xprop xwininfo "$2"; do
    if ! command -v "$tool" >/dev/null; then
      result desktop n/a "$tool is not installed"; return
    fi
  done
  if ! start_xvfb; then result desktop fail "Xvfb did not start"; stop_started; return; fi
  if ! start_wm "$WM" "$work/wm.log"; then
    result desktop n/a "$WM did not start here: $(tail -1 "$work/wm.log" 2>/dev/null)"
    stop_started; return
  fi
  run_x11_checks
  stop_started
}

source "$root/tests/desktops/x11-checks.sh"
source "$root/tests/desktops/wayland-checks.sh"

for DESKTOP in "${desktops[@]}"; do
  read -r kind needs scale < <(desktop_row "$DESKTOP")
  case $kind in
    x11) run_x11_desktop "$DESKTOP" "$needs" ;;
    wayland) run_wayland_session "$needs" ;;
    nested) run_nested_desktop "$needs" "$scale" ;;
    *) echo "unknown desktop: $DESKTOP" >&2; exit 2 ;;
  esac
done

if [ -n "$MARKDOWN" ]; then
  {
    echo "| desktop | check | result | what was seen |"
    echo "|---|---|---|---|"
    sed 's/|/\\|/g; s/\t/ | /g; s/^/| /; s/$/ |/' "$rows"
  } >"$MARKDOWN"
fi
echo "$failures unexpected failure(s)"
[ "$failures" -eq 0 ] || exit 1
# Not one desktop could run here: skipped, for CTest.
[ "$unavailable" -lt ${#desktops[@]} ] || exit 77
