#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots: starts the viewer on a virtual X server
# (1024 x 768 logical) under openbox, so that the preview has the system frame
# a user sees, drives it with xdotool and crops each shot to the windows it
# shows. Needs xvfb, openbox, xdotool, x11-utils and imagemagick.
#
#   scripts/screenshots.sh       the 1x set, into docs/screenshots/
#   scripts/screenshots.sh 2     the same at QT_SCALE_FACTOR=2 on a
#                                2048 x 1536 screen, into docs/screenshots/2x/
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-1}
case $scale in
  1) out=docs/screenshots ;;
  2) out=docs/screenshots/2x; export QT_SCALE_FACTOR=2 ;;
  *) echo "usage: $0 [1|2]" >&2; exit 2 ;;
esac
mkdir -p "$out"
source scripts/common.sh
ensure_packages "${QUORVIK_SCREENSHOT_PACKAGES[@]}"
start_xvfb $((1024 * scale))x$((768 * scale)) || { echo "Xvfb did not start" >&2; exit 1; }
start_wm openbox || echo "openbox did not announce itself; the shots may lack its frames" >&2
build/quorvik 2>/dev/null &
app=$!
sleep 1.2

# Positions and crops are written in logical pixels and scaled here.
px() { echo $(($1 * scale)); }
step() { xdotool "$@"; sleep 0.3; }
point() { step mousemove "$(px "$1")" "$(px "$2")"; }
shot() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$2"
  import -window root -crop "$(px "$w")x$(px "$h")+$(px "$x")+$(px "$y")" +repage "$out/$1.png"
}

# A window with the frame the window manager put round it, and a margin.
framed_shot() {
  local id=$2 margin left right top bottom x y w h
  margin=$(px 8)
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
  w=$(xwininfo -id "$id" | awk '/Width:/ {print $NF}')
  h=$(xwininfo -id "$id" | awk '/Height:/ {print $NF}')
  import -window root -crop "$((w + left + right + 2 * margin))x$((h + top + bottom + 2 * margin))+$((x - left - margin))+$((y - top - margin))" +repage "$out/$1.png"
}

for _ in 1 2 3 4; do step key Down; done           # C65
point 450 300; sleep 0.8                           # the hint appears
shot main-window 470x360+200+145
step key alt+Down
shot selector-open 470x360+200+145
step key Escape
point 400 163; step click --repeat 2 1             # roll up by the caption
shot rolled-up 470x80+200+145
step click --repeat 2 1
step key s                                          # SL65, by typed search
point 450 300; step click 1; sleep 0.4             # open the preview
point 420 380; sleep 0.9                          # its hint, inside the frame
framed_shot preview-window "$(xdotool search --onlyvisible --name 'Preview' | head -n 1)"
point 480 380; step click 1                        # close it again
point 300 480; step click 1; sleep 0.4             # About
shot about-window 700x420+170+140
kill $app
