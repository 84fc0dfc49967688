#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs as an ordinary user (sway refuses root): starts a headless compositor,
# the program natively on Wayland, and checks its main window's frame with a
# real pointer. Prints one "check<TAB>outcome<TAB>detail" line per check.
#   wayland-session.sh sway|weston PROGRAM PLACES-FILE WLPOINTER WORKDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
source "$here/frame-checks.sh"
source "$here/preview-rule.sh"
compositor=$1 program=$2 places=$3 wlpointer=$4 work=$5
PLACES=$(<"$places")
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
result() { printf '%s\t%s\t%s\n' "$1" "$2" "$3"; }

start_program() {
  QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 </dev/null &
  app=$!; started "$app"
}

if [ "$compositor" = weston ]; then
  weston --backend=headless-backend.so --socket=frame-weston --width=1280 --height=800 \
         --idle-time=0 >"$work/weston.log" 2>&1 </dev/null & started $!
  if ! wait_until 5 test -S "$XDG_RUNTIME_DIR/frame-weston"; then
    result desktop n/a "weston did not start: $(tail -1 "$work/weston.log")"; exit 0
  fi
  export WAYLAND_DISPLAY=frame-weston
  start_program
  sleep 3
  if kill -0 "$app" 2>/dev/null && ! grep -qi 'could not\|failed' "$work/program.log"; then
    result start pass "the program runs natively on weston's headless backend"
  else
    result start fail "the program did not keep running: $(head -2 "$work/program.log" | tr '\n' ' ')"
  fi
  why="weston's headless backend has no input device and offers no virtual pointer or window list, so nothing can drag or read places"
  for check in move resize roll-up; do result "$check" n/a "$why"; done
  exit 0
fi

export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
sway -c "$here/sway.conf" >"$work/sway.log" 2>&1 </dev/null & started $!
wait_until 5 compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* 2>/dev/null | head -1)
export SWAYSOCK
export WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -E '^wayland-[0-9]+$' | head -1)
if [ -z "$SWAYSOCK" ] || [ -z "$WAYLAND_DISPLAY" ]; then
  result desktop n/a "sway did not start: $(tail -1 "$work/sway.log")"; exit 0
fi
# The seat needs a pointer device before the program starts, or the program binds no pointer.
mkfifo "$work/hold"; "$wlpointer" <"$work/hold" >/dev/null 2>&1 & started $!
exec 9>"$work/hold"; echo "abs 1270 790" >&9
sleep 0.5
start_program

# x y width height of the program's first window whose caption starts with
# PREFIX, from sway's tree; with "visible", of one on show only. Nothing
# where there is none.
window_rect() { # PREFIX [visible]
  swaymsg -t get_tree | jq -r --argjson app "$app" --arg prefix "$1" --arg only "${2:-}" '
    [.. | objects | select(.pid? == $app and .name? != null and (.name | startswith($prefix))
                           and ($only != "visible" or .visible == true))][0]
    | if . == null then "" else "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)" end'
}
main_geometry() { window_rect Quorvik; }
main_listed() { local w; read -r _ _ w _ < <(main_geometry); [ -n "$w" ] && [ "$w" != null ]; }
wait_until 5 main_listed
sleep 0.5
if ! main_listed; then result start fail "no main window in sway's tree"; exit 0; fi

# Pointer steps for wlpointer, one a line.
pointer() { printf '%s\n' "$@" | "$wlpointer"; }
click_root() { pointer "abs $1 $2" "sleep 150" click "sleep 400"; }
click_at() { # window-x window-y (in the main window)
  local x y; read -r x y _ < <(main_geometry)
  click_root $((x + $1)) $((y + $2))
}
# For frame-checks.sh.
drag_main() { # window-x window-y dx dy
  local x y steps=(); read -r x y _ < <(main_geometry)
  for _ in 1 2 3 4 5 6 7 8 9 10; do steps+=("move $(($3 / 10)) $(($4 / 10))" "sleep 30"); done
  pointer "abs $((x + $1)) $((y + $2))" "sleep 200" press "sleep 100" "${steps[@]}" release "sleep 300"
  sleep 0.3
}
double_click_main() { # [window-x window-y]
  local x y at=()
  if [ $# -eq 2 ]; then
    read -r x y _ < <(main_geometry)
    at=("abs $((x + $1)) $((y + $2))" "sleep 200")
  fi
  pointer "${at[@]}" click "sleep 80" click "sleep 500"
  sleep 0.3
}

check_drag move 120 80
check_drag resize 60 40
check_rollup

read -r px py < <(place_of picture)
read -r sx sy < <(place_of selector)
output_w=1280 output_h=800

# On Wayland the compositor places the preview; it is sized by the preview's
# rule (sway draws no frame around it), and one that fits lies on the output.
check_preview() { # entry
  local ex ey name; read -r ex ey < <(place_of "entry_$1")
  name=$(preview_name "$1" $output_w $output_h)
  click_at "$sx" "$sy"; click_at "$ex" "$ey"; click_at "$px" "$py"
  sleep 0.5
  local x y w h; read -r x y w h < <(window_rect Rera visible)
  if [ -z "$w" ]; then result "$name" fail "no preview window came up"; return; fi
  local what="preview ${w}x$h+$x+$y on a ${output_w}x$output_h output"
  if preview_size_holds "$1" $output_w $output_h "$w" "$h" "$w" "$h" \
     && { preview_capped "$1" $output_w $output_h \
          || { [ $((x + w)) -le $output_w ] && [ $((y + h)) -le $output_h ]; }; }; then
    result "$name" pass "$what; the place is the compositor's"
  else
    result "$name" fail "$what"
  fi
  click_root $((x + w / 2)) $((y + h / 2))
}
check_preview "$PREVIEW_FITTED_ENTRY"
check_preview "$PREVIEW_CAPPED_ENTRY"

# sway stacks floating windows in the order of its workspace's list, the last on top.
floating_index() {
  swaymsg -t get_tree | jq -r '[.. | objects | select(.type? == "workspace" and .name != "__i3_scratch")
      | .floating_nodes[]] | map(.name) | index(map(select(startswith("'"$1"'")))[0])'
}
read -r ax ay < <(place_of about)
read -r cx cy < <(place_of caption)
click_at "$ax" "$ay"
sleep 0.3
if [ -z "$(window_rect about visible)" ]; then
  result stacking fail "no about window came up"
else
  click_at "$cx" "$cy"
  main_i=$(floating_index Quorvik); about_i=$(floating_index about)
  if [ "$about_i" != null ] && [ "$main_i" != null ] && [ "$about_i" -gt "$main_i" ]; then
    result stacking pass "about at $about_i above the main window at $main_i after activating it"
  else
    result stacking fail "about at $about_i, the main window at $main_i after activating it"
  fi
fi

nokeys="the headless seat has no keyboard; wlpointer drives only a pointer"
for check in "about takes focus" "Alt+F4 in about" "Alt+F4 in preview" "Alt+F4 in main"; do
  result "$check" n/a "$nokeys"
done
result minimise n/a "sway has no minimised state"
exec 9>&-
