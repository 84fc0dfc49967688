#!/usr/bin/env bash
# Takes the README's screenshots: starts the viewer on a virtual X server
# (1024 x 768, no window manager), drives it with xdotool and crops each shot
# to the windows it shows. Needs xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
display=:93
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 0.5
export DISPLAY=$display
build/quorvik 2>/dev/null &
app=$!
sleep 1.2

step() { xdotool "$@"; sleep 0.3; }
shot() { import -window root -crop "$2" +repage "$out/$1.png"; }

for _ in 1 2 3 4; do step key Down; done           # C65
step mousemove 450 300; sleep 0.8                  # the hint appears
shot main-window 470x360+200+145
step key alt+Down
shot selector-open 470x360+200+145
step key Escape
step mousemove 400 163; step click --repeat 2 1    # roll up by the caption
shot rolled-up 470x80+200+145
step click --repeat 2 1
for _ in 1 2 3 4; do step key Down; done           # SL65
step mousemove 450 300; step click 1; sleep 0.4   # open the preview
step mousemove 500 400; sleep 0.9
shot preview-window 560x440+230+150
step mousemove 480 380; step click 1               # close it again
step mousemove 300 480; step click 1; sleep 0.4    # About
shot about-window 700x420+170+140
kill $app
