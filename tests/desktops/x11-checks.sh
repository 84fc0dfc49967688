# SPDX-License-Identifier: MIT
# Window-behaviour checks against the running program on an X server, from
# outside, as a user would: a real pointer and real keys through XTest
# (xdotool), window places from xwininfo and xprop. Sourced by
# scripts/desktops.sh, which provides `result`, PROGRAM and PLACES and the
# helpers of scripts/common.sh, and has DISPLAY set with the window manager
# (if any) already running.

source "$(dirname "${BASH_SOURCE[0]}")/frame-checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/preview-rule.sh"
# A window manager keeps the size through a move and the place through a resize.
DRAG_KEEPS_REST=1

# x y width height map-state of a window's client area, in root coordinates.
client_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } /Map State:/ { m = $NF }
    END { print x, y, w, h, m }'
}

# left right top bottom of the frame the window manager put around it.
frame_extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "${e:-0 0 0 0}"
}

# "width height" of the screen.
screen_size() { xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }'; }

work_area() {
  local a
  a=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d' ' -f1-4)
  if [ -n "$a" ]; then echo "$a"; else echo 0 0 $(screen_size); fi
}

is_viewable() { [ "$(client_geometry "$1" | cut -d' ' -f5)" = IsViewable ]; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
is_gone() { [ "$(wm_state "$1")" = Iconic ] || ! is_viewable "$1"; }
is_back() { is_viewable "$1" && [ "$(wm_state "$1")" = Normal ]; }
program_alive() { kill -0 "$APP" 2>/dev/null; }

# Waits up to 3 s for a condition to hold.
eventually() { wait_until 3 "$@"; }
not() { ! "$@"; }

window_named() { timeout 5 xdotool search --all --sync --pid "$APP" --name "$1" 2>/dev/null | head -1; }

# Clicks at a point inside a window (window coordinates of its client area).
click_in() {
  local x y
  read -r x y _ < <(client_geometry "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) sleep 0.15 click "${4:-1}"
  sleep 0.3
}

# Presses at a point of a window and drags by (dx, dy) in small steps, as a
# hand would: a window manager may wait for a few pixels of its own before it
# follows, and coarse steps would make that look like a lag.
drag_in() {
  local x y i cmd steps=30
  read -r x y _ < <(client_geometry "$1")
  x=$((x + $2)); y=$((y + $3))
  cmd=(mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.15)
  for i in $(seq $steps); do
    cmd+=(mousemove $((x + $4 * i / steps)) $((y + $5 * i / steps)) sleep 0.015)
  done
  xdotool "${cmd[@]}" mouseup 1
  sleep 0.4
}

# Gives a window the keyboard: through the window manager when there is one.
focus_window() {
  if [ "$WM" = none ]; then xdotool windowfocus "$1"; else xdotool windowactivate "$1"; fi
  sleep 0.4
}

# For frame-checks.sh.
main_geometry() { client_geometry "$MAIN"; }
drag_main() { drag_in "$MAIN" "$@"; }
double_click_main() {
  if [ $# -eq 2 ]; then
    local gx gy; read -r gx gy _ < <(client_geometry "$MAIN")
    xdotool mousemove $((gx + $1)) $((gy + $2)) sleep 0.2
  fi
  xdotool click --repeat 2 --delay 80 1; sleep 0.6
}

check_move() {
  local x0 y0
  read -r x0 y0 _ < <(client_geometry "$MAIN")
  check_drag move 120 80
  # Back to where it was, so the windows opened later do not cover its controls.
  xdotool windowmove "$MAIN" "$x0" "$y0"; sleep 0.3
}

check_resize() {
  check_drag resize 60 40
  # Back to the designed size, so the later places hold.
  xdotool windowsize "$MAIN" $SIZE; sleep 0.3
}

# Chooses an entry by keys in a program that has chosen none yet: the first
# Down chooses the first entry.
choose_model() {
  click_in "$MAIN" $SELECTOR        # opens the list; Esc closes it and leaves the focus
  xdotool key Escape; sleep 0.2
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq "$(entry_number "$1")")); sleep 0.4
}

open_preview() {
  click_in "$MAIN" $PICTURE
  PREVIEW=$(window_named 'Preview')
  # A window manager may still correct the place just after mapping.
  [ -n "$PREVIEW" ] && eventually is_viewable "$PREVIEW" && sleep 0.4
}

close_preview() {
  is_viewable "$PREVIEW" || return 0
  local w h; read -r _ _ w h _ < <(client_geometry "$PREVIEW")
  click_in "$PREVIEW" $((w / 2)) $((h / 2))
}

# The preview of ENTRY: its frame (client plus the window manager's frame)
# centred on the work area to the pixel, and sized by the preview's rule.
check_preview() {
  local entry=$1 x y w h l r t b ax ay aw ah name
  read -r ax ay aw ah < <(work_area)
  name=$(preview_name "$entry" "$aw" "$ah")
  choose_model "$entry"
  if ! open_preview; then result "$name" fail "no preview window came up"; return; fi
  read -r x y w h _ < <(client_geometry "$PREVIEW")
  read -r l r t b < <(frame_extents "$PREVIEW")
  local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
  local offx=$(( (2 * fx + fw) - (2 * ax + aw) )) offy=$(( (2 * fy + fh) - (2 * ay + ah) ))
  local what="frame ${fw}x$fh+$fx+$fy (extents $l $r $t $b) in work area ${aw}x$ah+$ax+$ay"
  local ok=1
  within $offx -1 1 && within $offy -1 1 || ok=0
  preview_size_holds "$entry" "$aw" "$ah" "$fw" "$fh" "$w" "$h" || ok=0
  if [ $ok = 1 ]; then result "$name" pass "$what"
  else result "$name" fail "$what; centre off by ($((offx / 2)), $((offy / 2)))"; fi
  close_preview
}

open_about() {
  click_in "$MAIN" $ABOUT
  ABOUTWIN=$(window_named '^about$')
  [ -n "$ABOUTWIN" ] && eventually is_viewable "$ABOUTWIN"
}

check_about_focus() {
  if ! open_about; then result "about takes focus" fail "no about window came up"; return; fi
  xdotool key Return
  if eventually not is_viewable "$ABOUTWIN"; then
    result "about takes focus" pass "Enter right after it opened hid it"
  else
    result "about takes focus" fail "Enter right after it opened did not hide it"
    close_about
  fi
}

# Stacking position of a window, bottom = 0, from the window manager's list,
# or from the root's children where no window manager keeps one.
stack_index() {
  local list
  list=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ,)
  if [ -z "$list" ]; then
    list=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }' | tac)
  fi
  local i=0 id
  for id in $list; do
    [ $((id)) = $(($1)) ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}

check_stacking() {
  if ! open_about; then result stacking fail "no about window came up"; return; fi
  click_in "$MAIN" $CAPTION
  local main_i about_i
  main_i=$(stack_index "$MAIN"); about_i=$(stack_index "$ABOUTWIN")
  if [ "$about_i" -gt "$main_i" ]; then
    result stacking pass "about at $about_i above the main window at $main_i after activating it"
  else
    result stacking fail "about at $about_i, the main window at $main_i after activating it"
  fi
  close_about
}

close_about() {
  is_viewable "$ABOUTWIN" || return 0
  focus_window "$ABOUTWIN"
  xdotool key Return
  eventually not is_viewable "$ABOUTWIN"
}

# alt_f4_hides NAME WINDOW WHAT CLOSE: Alt+F4 in one of the program's other
# windows hides that window only; CLOSE closes it where it stayed.
alt_f4_hides() {
  local check="Alt+F4 in $1" window=$2 what=$3 close=$4
  focus_window "$window"
  xdotool key alt+F4
  sleep 0.8
  if ! program_alive; then
    result "$check" fail "the program ended"
  elif is_viewable "$window"; then
    result "$check" fail "the $what stayed"
    $close
  else
    result "$check" pass "only the $what hid"
  fi
}

check_alt_f4_about() {
  is_viewable "$ABOUTWIN" || open_about
  alt_f4_hides about "$ABOUTWIN" "about window" close_about
}

check_alt_f4_preview() {
  if ! open_preview; then result "Alt+F4 in preview" fail "no preview window came up"; return; fi
  alt_f4_hides preview "$PREVIEW" preview close_preview
}

# F11 right after the preview came up, while its placement still looks for
# a late frame: the window fills the screen and stays so; F11 again brings
# it back to its size.
client_size() { client_geometry "$1" | awk '{ print $3 "x" $4 }'; }
check_full_screen_preview() {
  if [ "$WM" = none ]; then
    result "full screen at once" n/a "no window manager: nothing makes a window full screen"
    return
  fi
  if ! open_preview; then result "full screen at once" fail "no preview window came up"; return; fi
  local before screen full back
  before=$(client_size "$PREVIEW"); screen=$(screen_size | tr ' ' x)
  focus_window "$PREVIEW"
  xdotool key F11
  eventually test "$(client_size "$PREVIEW")" = "$screen"
  sleep 2.2 # past the placement's look for a late frame
  full=$(client_size "$PREVIEW")
  xdotool key F11
  eventually test "$(client_size "$PREVIEW")" = "$before"
  back=$(client_size "$PREVIEW")
  if [ "$full" = "$screen" ] && [ "$back" = "$before" ]; then
    result "full screen at once" pass "F11 ${before} -> $full, F11 again -> $back"
  else
    result "full screen at once" fail "F11 ${before} -> $full (screen $screen), F11 again -> $back"
  fi
  close_preview
}

check_minimise() {
  if [ "$WM" = none ]; then
    result minimise n/a "no window manager: nothing iconifies a window"
    return
  fi
  open_preview && open_about || { result minimise fail "could not open the preview and about"; return; }
  click_in "$MAIN" $MINIMIZE
  sleep 0.5
  local gone=1 back=1 detail
  # Minimised is WM_STATE Iconic: a compositing window manager (mutter) may
  # keep an iconified window mapped for its previews.
  [ "$(wm_state "$MAIN")" = Iconic ] || gone=0
  is_gone "$PREVIEW" || gone=0
  is_gone "$ABOUTWIN" || gone=0
  detail="minimised: main $(wm_state "$MAIN"), preview $(wm_state "$PREVIEW"), about $(wm_state "$ABOUTWIN")"
  xdotool windowactivate "$MAIN"; sleep 0.8
  eventually is_back "$MAIN" || back=0
  eventually is_back "$PREVIEW" || back=0
  eventually is_back "$ABOUTWIN" || back=0
  detail+="; restored: main $(wm_state "$MAIN"), preview $(wm_state "$PREVIEW"), about $(wm_state "$ABOUTWIN")"
  if [ $gone = 1 ] && [ $back = 1 ]; then result minimise pass "$detail"
  else result minimise fail "$detail"; fi
  close_about
  close_preview
}

check_alt_f4_main() {
  focus_window "$MAIN"
  xdotool key alt+F4
  if eventually not program_alive; then
    result "Alt+F4 in main" pass "the program ended"
  else
    result "Alt+F4 in main" fail "the program is still running"
  fi
}

start_program() {
  QT_QPA_PLATFORM=xcb "$PROGRAM" >>"$work/program.log" 2>&1 </dev/null &
  APP=$!; started "$APP"
  MAIN=$(window_named '^Quorvik')
  [ -n "$MAIN" ] && eventually is_viewable "$MAIN" || return 1
  # A window manager still busy taking the window in may drop a move
  # request (mutter did): wait until it has made the window active.
  [ "$WM" = none ] || eventually is_active "$MAIN"
  sleep 0.3
}

is_active() {
  [ $(($(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p' | cut -d, -f1))) = $(($1)) ]
}

# A check that ended the program by mistake must not take the others with it.
ensure_running() {
  program_alive || start_program
}

run_x11_checks() {
  SIZE=$(place_of size); CAPTION=$(place_of caption); MINIMIZE=$(place_of minimize)
  PICTURE=$(place_of picture); ABOUT=$(place_of about); SELECTOR=$(place_of selector)
  if ! start_program; then
    result start fail "the main window did not come up"
    return
  fi
  check_move
  check_resize
  check_rollup
  # The preview is centred on its first showing only, so each picture gets a
  # fresh program.
  check_preview "$PREVIEW_FITTED_ENTRY"
  check_full_screen_preview
  check_about_focus
  check_stacking
  check_alt_f4_preview; ensure_running
  check_alt_f4_about; ensure_running
  check_minimise
  check_alt_f4_main
  start_program || return
  check_preview "$PREVIEW_CAPPED_ENTRY"
}
