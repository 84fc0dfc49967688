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
source scripts/common.sh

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
  build_tree --jobs 2 --quiet build "${QUORVIK_BUILD_OPTIONS[@]}" quorvik windowplaces || exit 1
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

at_exit 'rm -rf "$work"'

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
