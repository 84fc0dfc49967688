# SPDX-License-Identifier: MIT
# The main window's frame checks that X11 (x11-checks.sh) and Wayland
# (wayland-session.sh) share: a drag on the caption moves the window, a drag
# on the corner resizes it, a double-click on the caption rolls it up and a
# second one down again. The caller provides PLACES (windowplaces' output),
# `result CHECK OUTCOME DETAIL`, and for the main window:
#   main_geometry              x y width height of its client area
#   drag_main X Y DX DY        a press at (X, Y) in it, dragged by (DX, DY)
#   double_click_main [X Y]    at (X, Y) in it, or where the pointer is

# Qt's drag distance; the system move starts past it, so a window manager may
# lag the pointer by about that much.
DRAG_SLACK=25

place_of() { awk -v n="$1" '$1 == n { print $2, $3 }' <<<"$PLACES"; }

within() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

# check_drag move|resize DX DY: the window moves (or grows) by the drag, less
# the slack. DRAG_KEEPS_REST=1 also wants the size (or the place) kept.
check_drag() {
  local check=$1 dx=$2 dy=$3 at=corner px py x0 y0 w0 h0 x1 y1 w1 h1
  [ "$check" = resize ] || at=caption
  read -r px py < <(place_of $at)
  read -r x0 y0 w0 h0 _ < <(main_geometry)
  drag_main "$px" "$py" "$dx" "$dy"
  read -r x1 y1 w1 h1 _ < <(main_geometry)
  local got_x got_y seen kept rest
  if [ "$check" = move ]; then
    got_x=$((x1 - x0)) got_y=$((y1 - y0))
    seen="moved by ($got_x, $got_y) for a drag of ($dx, $dy)"
    [ "${w1}x$h1" = "${w0}x$h0" ] && kept=1 || kept=0
    rest="size ${w0}x$h0 -> ${w1}x$h1"
  else
    got_x=$((w1 - w0)) got_y=$((h1 - h0))
    seen="grew by ($got_x, $got_y) for a drag of ($dx, $dy)"
    [ "$x1 $y1" = "$x0 $y0" ] && kept=1 || kept=0
    rest="moved ($x0, $y0) -> ($x1, $y1)"
  fi
  [ "${DRAG_KEEPS_REST:-0}" = 1 ] || { kept=1 rest=; }
  if within $got_x $((dx - DRAG_SLACK)) $((dx + 1)) && within $got_y $((dy - DRAG_SLACK)) $((dy + 1)) \
     && [ $kept = 1 ]; then
    result "$check" pass "$seen"
  else
    result "$check" fail "$seen${rest:+, $rest}"
  fi
}

check_rollup() {
  local rolled cx cy h0 h1 h2
  rolled=$(place_of rolledup | cut -d' ' -f2)
  read -r cx cy < <(place_of caption)
  read -r _ _ _ h0 _ < <(main_geometry)
  double_click_main "$cx" "$cy"
  read -r _ _ _ h1 _ < <(main_geometry)
  double_click_main
  read -r _ _ _ h2 _ < <(main_geometry)
  if [ "$h1" = "$rolled" ] && [ "$h2" = "$h0" ]; then
    result roll-up pass "height $h0 -> $h1 -> $h2"
  else
    result roll-up fail "height $h0 -> $h1 -> $h2 (caption bar: $rolled)"
  fi
}
