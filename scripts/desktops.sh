#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the viewer on real desktops and checks its windows from outside, one
# result row per desktop and check: pass, fail, or n/a with the reason.
#
#   scripts/desktops.sh [--markdown FILE] [DESKTOP...]
#       DESKTOP: none openbox mutter kwin xfwm4 sway weston (default: all)
#
# X11 desktops run on a virtual X server of their own (Xvfb, 1024 x 768);
# sway and weston run headless, natively on Wayland. As root it installs
# what it needs first (scripts/packages.sh). Exits non-zero when a check that
# is expected to pass fails; tests/desktops/known-failures lists the rest.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/packages.sh

PROGRAM=; PLACES_TOOL=; MARKDOWN=
desktops=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) PROGRAM=$2; shift 2 ;;
    --places) PLACES_TOOL=$2; shift 2 ;;
    --markdown) MARKDOWN=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) desktops+=("$1"); shift ;;
  esac
done
[ ${#desktops[@]} -gt 0 ] || desktops=(none openbox mutter kwin xfwm4 sway weston)

# Given a program, it runs inside the suite, which installed what it needs.
if [ -z "$PROGRAM" ]; then
  ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_TEST_PACKAGES[@]}" \
                  "${QUORVIK_DESKTOP_PACKAGES[@]}"
  [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DQUORVIK_WERROR=ON \
                                    -DQUORVIK_BUILD_TESTS=ON >/dev/null
  cmake --build build -j 2 --target quorvik windowplaces >/dev/null || exit 1
  PROGRAM=$root/build/quorvik
  PLACES_TOOL=$root/build/tests/desktops/windowplaces
fi
PLACES=$("$PLACES_TOOL" 2>/dev/null) || { echo "windowplaces failed" >&2; exit 1; }

work=$(mktemp -d /tmp/quorvik-desktops.XXXXXX)
chmod 755 "$work"
rows=$work/rows
failures=0
known=$root/tests/desktops/known-failures
DESKTOP=

# result CHECK pass|fail|n/a DETAIL
result() {
  local outcome=$2
  if [ "$outcome" = fail ] && grep -qxF "$DESKTOP: $1" <(sed -n 's/ *#.*//; /./p' "$known"); then
    outcome="fail (known)"
  elif [ "$outcome" = fail ]; then
    failures=$((failures + 1))
  fi
  printf '%-8s %-20s %-12s %s\n' "$DESKTOP" "$1" "$outcome" "$3"
  [ -n "${QUORVIK_DESKTOPS_TIMES:-}" ] && echo "  at $SECONDS s"
  printf '%s\t%s\t%s\t%s\n' "$DESKTOP" "$1" "$outcome" "$3" >>"$rows"
}

pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  sleep 0.3
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -9 "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

# Starts a fresh Xvfb on a display number of its own choosing.
start_xvfb() {
  local fdfile=$work/displayfd.$DESKTOP i
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  pids+=($!)
  for i in $(seq 50); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || return 1
  export DISPLAY=:$(head -1 "$fdfile")
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_wm() {
  case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
    mutter) dbus-run-session -- mutter --x11 --replace >"$work/wm.log" 2>&1 & pids+=($!) ;;
    kwin) dbus-run-session -- kwin_x11 --replace >"$work/wm.log" 2>&1 & pids+=($!) ;;
    xfwm4) xfwm4 --replace --compositor=off >"$work/wm.log" 2>&1 & pids+=($!) ;;
  esac
  local i
  for i in $(seq 100); do wm_running && { sleep 0.5; return 0; }; sleep 0.1; done
  return 1
}

x11_needs() {
  case $1 in
    none) echo Xvfb ;; openbox) echo openbox ;; mutter) echo mutter ;;
    kwin) echo kwin_x11 ;; xfwm4) echo xfwm4 ;;
  esac
}

run_x11_desktop() {
  WM=$1
  local tool
  for tool in Xvfb xdotool xprop xwininfo $(x11_needs "$WM"); do
    if ! command -v "$tool" >/dev/null; then
      result desktop n/a "$tool is not installed"; return
    fi
  done
  if ! start_xvfb; then result desktop fail "Xvfb did not start"; return; fi
  if ! start_wm "$WM"; then
    result desktop n/a "$WM did not start here: $(tail -1 "$work/wm.log" 2>/dev/null)"
    stop_all; return
  fi
  run_x11_checks
  stop_all
}

source "$root/tests/desktops/x11-checks.sh"
source "$root/tests/desktops/wayland-checks.sh"

for DESKTOP in "${desktops[@]}"; do
  case $DESKTOP in
    none|openbox|mutter|kwin|xfwm4) run_x11_desktop "$DESKTOP" ;;
    sway) run_sway_desktop ;;
    weston) run_weston_desktop ;;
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
[ "$failures" -eq 0 ]
