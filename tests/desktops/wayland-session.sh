#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs as an ordinary user (sway refuses root): starts a headless compositor,
# the program natively on Wayland, and checks its main window's frame with a
# real pointer. Prints one "check<TAB>outcome<TAB>detail" line per check.
#   wayland-session.sh sway|weston PROGRAM PLACES-FILE WLPOINTER WORKDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
compositor=$1 program=$2 places=$3 wlpointer=$4 work=$5
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() { local p; for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
row() { printf '%s\t%s\t%s\n' "$1" "$2" "$3"; }
place_of() { awk -v n="$1" '$1 == n { print $2, $3 }' "$places"; }
DRAG_SLACK=25

if [ "$compositor" = weston ]; then
  weston --backend=headless-backend.so --socket=frame-weston --width=1280 --height=800 \
         --idle-time=0 >"$work/weston.log" 2>&1 </dev/null & pids+=($!)
  for i in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/frame-weston" ] && break; sleep 0.1; done
  if [ ! -S "$XDG_RUNTIME_DIR/frame-weston" ]; then
    row desktop n/a "weston did not start: $(tail -1 "$work/weston.log")"; exit 0
  fi
  WAYLAND_DISPLAY=frame-weston QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 </dev/null &
  app=$!; pids+=($app)
  sleep 3
  if kill -0 "$app" 2>/dev/null && ! grep -qi 'could not\|failed' "$work/program.log"; then
    row start pass "the program runs natively on weston's headless backend"
  else
    row start fail "the program did not keep running: $(head -2 "$work/program.log" | tr '\n' ' ')"
  fi
  why="weston's headless backend has no input device and offers no virtual pointer or window list, so nothing can drag or read places"
  for check in move resize roll-up; do row "$check" n/a "$why"; done
  exit 0
fi

export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
sway -c "$here/sway.conf" >"$work/sway.log" 2>&1 </dev/null & pids+=($!)
for i in $(seq 50); do ls "$XDG_RUNTIME_DIR"/sway-ipc.* >/dev/null 2>&1 && break; sleep 0.1; done
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* 2>/dev/null | head -1)
export SWAYSOCK
export WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -E '^wayland-[0-9]+$' | head -1)
if [ -z "$SWAYSOCK" ] || [ -z "$WAYLAND_DISPLAY" ]; then
  row desktop n/a "sway did not start: $(tail -1 "$work/sway.log")"; exit 0
fi
# The seat needs a pointer device before the program starts, or the program binds no pointer.
mkfifo "$work/hold"; "$wlpointer" <"$work/hold" >/dev/null 2>&1 & pids+=($!)
exec 9>"$work/hold"; echo "abs 1270 790" >&9
sleep 0.5
QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 </dev/null & app=$!; pids+=($app)

# x y width height of the program's main window, from sway's tree.
place() {
  swaymsg -t get_tree | jq -r '[.. | objects | select(.pid? == '"$app"' and .name? != null
      and (.name | startswith("Quorvik")))][0]
    | "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}
for i in $(seq 50); do [ "$(place)" != "" ] && [ "$(place)" != "null null null null" ] && break; sleep 0.1; done
sleep 0.5
read -r x0 y0 w0 h0 < <(place)
if [ -z "$w0" ] || [ "$w0" = null ]; then row start fail "no main window in sway's tree"; exit 0; fi

drag() { # window-x window-y dx dy
  local x y; read -r x y _ < <(place)
  { echo "abs $((x + $1)) $((y + $2))"; echo "sleep 200"; echo press; echo "sleep 100"
    for s in 1 2 3 4 5 6 7 8 9 10; do echo "move $(($3 / 10)) $(($4 / 10))"; echo "sleep 30"; done
    echo release; echo "sleep 300"; } | "$wlpointer"
  sleep 0.3
}
within() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

read -r cx cy < <(place_of caption)
drag "$cx" "$cy" 120 80
read -r x1 y1 w1 h1 < <(place)
dx=$((x1 - x0)) dy=$((y1 - y0))
if within $dx $((120 - DRAG_SLACK)) 121 && within $dy $((80 - DRAG_SLACK)) 81; then
  row move pass "moved by ($dx, $dy) for a drag of (120, 80)"
else
  row move fail "moved by ($dx, $dy) for a drag of (120, 80)"
fi

read -r kx ky < <(place_of corner)
drag "$kx" "$ky" 60 40
read -r x2 y2 w2 h2 < <(place)
dw=$((w2 - w1)) dh=$((h2 - h1))
if within $dw $((60 - DRAG_SLACK)) 61 && within $dh $((40 - DRAG_SLACK)) 41; then
  row resize pass "grew by ($dw, $dh) for a drag of (60, 40)"
else
  row resize fail "grew by ($dw, $dh) for a drag of (60, 40)"
fi

rolled=$(place_of rolledup | cut -d' ' -f2)
read -r x y _ < <(place)
printf 'abs %d %d\nsleep 200\nclick\nsleep 80\nclick\nsleep 500\n' $((x + cx)) $((y + cy)) | "$wlpointer"
sleep 0.3
read -r _ _ _ hr < <(place)
printf 'click\nsleep 80\nclick\nsleep 500\n' | "$wlpointer"
sleep 0.3
read -r _ _ _ hb < <(place)
if [ "$hr" = "$rolled" ] && [ "$hb" = "$h2" ]; then
  row roll-up pass "height $h2 -> $hr -> $hb"
else
  row roll-up fail "height $h2 -> $hr -> $hb (caption bar: $rolled)"
fi
# The program's other windows, by the start of their captions.
node() { # name-prefix -> x y width height
  swaymsg -t get_tree | jq -r '[.. | objects | select(.pid? == '"$app"' and .name? != null
      and (.name | startswith("'"$1"'")) and .visible == true)][0]
    | if . == null then "" else "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)" end'
}
click_at() { # window-x window-y (in the main window)
  local x y; read -r x y _ < <(place)
  printf 'abs %d %d\nsleep 150\nclick\nsleep 400\n' $((x + $1)) $((y + $2)) | "$wlpointer"
}
read -r px py < <(place_of picture)
read -r sx sy < <(place_of selector)
output_w=1280 output_h=800

# On Wayland the compositor places the preview; its size must still fit the output.
check_preview() { # entry natural-width natural-height
  local ex ey; read -r ex ey < <(place_of "entry_$1")
  click_at "$sx" "$sy"; click_at "$ex" "$ey"; click_at "$px" "$py"
  sleep 0.5
  local x y w h; read -r x y w h < <(node Rera)
  if [ -z "$w" ]; then row "preview $1" fail "no preview window came up"; return; fi
  local what="preview ${w}x$h+$x+$y on a ${output_w}x$output_h output"
  local capped=0; { [ "$2" -gt $output_w ] || [ "$3" -gt $output_h ]; } && capped=1
  if [ $capped = 1 ] && [ "$w" = $output_w ] && [ "$h" = $output_h ]; then
    row "preview $1 (capped)" pass "$what; the place is the compositor's"
  elif [ $capped = 0 ] && [ "$w" -ge "$2" ] && [ "$h" -ge "$3" ] \
       && [ $((x + w)) -le $output_w ] && [ $((y + h)) -le $output_h ]; then
    row "preview $1" pass "$what; the place is the compositor's"
  else
    row "preview $1$([ $capped = 1 ] && echo ' (capped)')" fail "$what"
  fi
  printf 'abs %d %d\nsleep 150\nclick\nsleep 400\n' $((x + w / 2)) $((y + h / 2)) | "$wlpointer"
}
check_preview SL65 242 281
check_preview C65 1324 933

# sway stacks floating windows in the order of its workspace's list, the last on top.
floating_index() {
  swaymsg -t get_tree | jq -r '[.. | objects | select(.type? == "workspace" and .name != "__i3_scratch")
      | .floating_nodes[]] | map(.name) | index(map(select(startswith("'"$1"'")))[0])'
}
read -r ax ay < <(place_of about)
click_at "$ax" "$ay"
sleep 0.3
if [ -z "$(node about)" ]; then
  row stacking fail "no about window came up"
else
  click_at "$cx" "$cy"
  main_i=$(floating_index Quorvik); about_i=$(floating_index about)
  if [ "$about_i" != null ] && [ "$main_i" != null ] && [ "$about_i" -gt "$main_i" ]; then
    row stacking pass "about at $about_i above the main window at $main_i after activating it"
  else
    row stacking fail "about at $about_i, the main window at $main_i after activating it"
  fi
fi

nokeys="the headless seat has no keyboard; wlpointer drives only a pointer"
for check in "about takes focus" "Alt+F4 in about" "Alt+F4 in preview" "Alt+F4 in main"; do
  row "$check" n/a "$nokeys"
done
row minimise n/a "sway has no minimised state"
exec 9>&-
