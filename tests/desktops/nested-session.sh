#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# GNOME's and KDE's Wayland compositors, each nested in an Xvfb of its own as
# one X window, with the program on it natively, driven by the X pointer and
# keys (xdotool), which the compositor passes to its clients. A Wayland client
# cannot be asked where its windows are, so places are read from pixels (what
# a window changed on the screen) and sizes from AT-SPI, which tells them.
# Prints one "check<TAB>outcome<TAB>detail" line per check.
#   nested-session.sh DESKTOP mutter|kwin_wayland SCALE PROGRAM PLACES-FILE WORKDIR
# Runs on a session bus of its own, as the compositor and AT-SPI need.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVIK_NESTED_SESSION:-}" ]; then
  QUORVIK_NESTED_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/../../scripts/common.sh"
source "$here/frame-checks.sh"
source "$here/preview-rule.sh"
desktop=$1 compositor=$2 scale=$3 program=$4 places=$5 work=$6
PLACES=$(<"$places")
python=/usr/bin/python3   # Debian's, which has pyatspi
# The output in logical pixels; the X window that shows it has SCALE times as many.
output_w=1366 output_h=768
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
result() { printf '%s\t%s\t%s\n' "$1" "$2" "$3"; }
# A centred window may be off by this much: halvings, and a compositor that
# rounds a scaled place.
CENTRE_SLACK=3

# --- the session: X server, screen reader bus, compositor --------------------
if ! start_xvfb "$((output_w * scale))x$((output_h * scale))"; then
  result desktop fail "Xvfb did not start"; exit 0
fi
session_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
started $!
wait_until 10 session_has org.a11y.Bus || { result desktop n/a "the AT-SPI bus did not start"; exit 0; }
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 & started $!

socket=quorvik-nested-$$
case $compositor in
  mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$((output_w * scale))x$((output_h * scale)) \
    MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale \
      mutter --nested --wayland --no-x11 --wayland-display="$socket" \
      >"$work/compositor.log" 2>&1 </dev/null & started $! ;;
  kwin_wayland)
    # The installed binary carries file capabilities that a container may
    # refuse; a plain copy runs if it keeps its name (its platform plugin checks it).
    mkdir -p "$work/bin"; cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
    "$work/bin/kwin_wayland" --x11-display "$DISPLAY" --width $output_w --height $output_h \
      --scale "$scale" --socket "$socket" --no-lockscreen --no-global-shortcuts --no-kactivities \
      >"$work/compositor.log" 2>&1 </dev/null & started $! ;;
esac
if ! wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket"; then
  result desktop n/a "$compositor did not start here: $(tail -1 "$work/compositor.log")"; exit 0
fi
sleep 1.5   # the output is drawn a moment after the socket is up

# --- pixels --------------------------------------------------------------------
# The pointer rests in the output's bottom-right corner for every picture.
park_pointer() { xdotool mousemove $((output_w * scale - 2)) $((output_h * scale - 2)); sleep 0.3; }
# Uncompressed, and on one thread: PNG costs seconds on a busy machine.
export MAGICK_THREAD_LIMIT=1
snap() { import -window root "$work/$1.ppm"; }
shot() { park_pointer; snap "$1"; }
# keep NAME: a copy of the last picture NAME for a person to look at, where
# QUORVIK_DESKTOPS_SHOTS names a folder.
keep() {
  [ -n "${QUORVIK_DESKTOPS_SHOTS:-}" ] || return 0
  convert "$work/$1.ppm" "$QUORVIK_DESKTOPS_SHOTS/$desktop-$1.png"
}
# x y width height, in logical pixels, of what differs between two pictures;
# nothing where they are alike. Faint shadows stay below the threshold. Once
# the main window's place is known (mx my mw mh), its frame and its selector
# are left out: they change with the window's activation, when another window
# takes the keyboard, and a new window next to them would take them in.
changed_area() { # BEFORE AFTER
  local box mask=()
  if [ -n "${mw:-}" ]; then
    # A pixel wider all round: at scale 2 the place read may be one pixel off.
    local s=$scale l=$(((mx - 1) * scale)) t=$(((my - 1) * scale)) r=$(((mx + mw + 1) * scale - 1)) b=$(((my + mh + 1) * scale - 1))
    local sx sy sw sh
    read -r sx sy < <(place_of selector_box); read -r sw sh < <(place_of selector_size)
    sx=$(((mx + sx - 2) * s)) sy=$(((my + sy - 2) * s))
    mask=(-fill black
          -draw "rectangle $l,$t $r,$((t + caption_bar * s))"
          -draw "rectangle $l,$t $((l + 6 * s)),$b" -draw "rectangle $((r - 6 * s)),$t $r,$b"
          -draw "rectangle $l,$((b - 6 * s)) $r,$b"
          -draw "rectangle $sx,$sy $((sx + (sw + 4) * s - 1)),$((sy + (sh + 4) * s - 1))")
  fi
  # The largest patch of change is the window; a tooltip or a hover effect
  # elsewhere is a patch of its own. Patches closer than 2 pixels are one.
  box=$(convert "$work/$1.ppm" "$work/$2.ppm" -compose difference -composite \
          -colorspace gray -threshold 6% "${mask[@]}" -morphology Dilate Square:2 \
          -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF ~ /255/ && $(NF - 1) > best { best = $(NF - 1); box = $2 } END { print box }')
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  # Less the dilation, which the picture's edges cut off.
  local x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  local r=$((x + BASH_REMATCH[1])) b=$((y + BASH_REMATCH[2]))
  [ "$x" -eq 0 ] || x=$((x + 2)); [ "$y" -eq 0 ] || y=$((y + 2))
  [ "$r" -eq $((output_w * scale)) ] || r=$((r - 2)); [ "$b" -eq $((output_h * scale)) ] || b=$((b - 2))
  [ $((r - x)) -gt 1 ] && [ $((b - y)) -gt 1 ] || return 0
  echo $((x / scale)) $((y / scale)) $(((r - x) / scale)) $(((b - y) / scale))
}
caption_bar=$(place_of rolledup | cut -d' ' -f2)
# How many pixels of a rectangle (logical pixels) differ between two pictures.
pixels_changed() { # BEFORE AFTER x y w h
  local area="$(($5 * scale))x$(($6 * scale))+$(($3 * scale))+$(($4 * scale))"
  compare -metric AE -fuzz 6% "$work/$1.ppm[$area]" "$work/$2.ppm[$area]" null: 2>&1 | cut -d' ' -f1
}
# Offset of a window's centre from the centre of an area: "dx dy".
centre_offset() { # x y w h  ax ay aw ah
  echo $(( (2 * $1 + $3 - 2 * $5 - $7) / 2 )) $(( (2 * $2 + $4 - 2 * $6 - $8) / 2 ))
}
is_centred() { # dx dy
  within "$1" -$CENTRE_SLACK $CENTRE_SLACK && within "$2" -$CENTRE_SLACK $CENTRE_SLACK
}

# --- the program -----------------------------------------------------------------
shot empty
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" >"$work/program.log" 2>&1 </dev/null &
app=$!; started "$app"

# "width height name" of the program's windows on show, from AT-SPI.
window_sizes() { "$python" "$here/window_sizes.py" "$app" 2>/dev/null; }
size_of() { window_sizes | awk -v p="$1" 'index(substr($0, index($0, $3)), p) == 1 { print $1, $2; exit }'; }
title_of() { window_sizes | awk -v p="$1" '{ n = $0; sub(/^[0-9]+ [0-9]+ /, "", n) } index(n, p) == 1 { print n; exit }'; }
shown() { [ -n "$(size_of "$1")" ]; }
# "x y width height name" of each caption button of the frame a window draws
# itself, in the window's coordinates; nothing where the compositor draws it.
own_caption_buttons() { "$python" "$here/window_sizes.py" "$app" buttons "$1" 2>/dev/null; }
outer_size() { "$python" "$here/window_sizes.py" "$app" outer "$1" 2>/dev/null; }
button_centre() { awk -v n="$1" '$5 == n { print $1 + int($3 / 2), $2 + int($4 / 2); exit }'; }

main_geometry() { shot main; mw= changed_area empty main; }
main_shows() { [ -n "$(main_geometry)" ] && shown Quorvik; }
if ! wait_until 15 main_shows; then
  result start fail "the main window did not come up: $(head -2 "$work/program.log" | tr '\n' ' ')"; exit 0
fi
sleep 0.5
read -r mx my mw mh < <(main_geometry)
result start pass "main window ${mw}x$mh+$mx+$my on a ${output_w}x$output_h output at scale $scale"

# Pointer steps in logical pixels; xdotool speaks the X server's.
click_logical() { xdotool mousemove $(($1 * scale)) $(($2 * scale)) sleep 0.15 click 1; sleep 0.4; }
click_main() { local x y; read -r x y _ < <(main_geometry); click_logical $((x + $1)) $((y + $2)); }
# A click at a point of the main window that opens another window, with a
# picture taken while the button is down: the press has already moved the
# keyboard focus, so the picture after differs from it by the new window alone
# (and the pointer stays where it is for both).
click_main_through() { # window-x window-y picture
  local x y; read -r x y _ < <(main_geometry)
  xdotool mousemove $(((x + $1) * scale)) $(((y + $2) * scale)) sleep 0.15 mousedown 1; sleep 0.3
  snap "$3"
  xdotool mouseup 1; sleep 0.4
}
drag_main() { # window-x window-y dx dy
  local x y i steps=30 cmd
  read -r x y _ < <(main_geometry)
  x=$(((x + $1) * scale)); y=$(((y + $2) * scale))
  cmd=(mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.15)
  for i in $(seq $steps); do
    cmd+=(mousemove $((x + $3 * scale * i / steps)) $((y + $4 * scale * i / steps)) sleep 0.015)
  done
  xdotool "${cmd[@]}" mouseup 1; sleep 0.5
}
double_click_main() {
  if [ $# -eq 2 ]; then
    local x y; read -r x y _ < <(main_geometry)
    xdotool mousemove $(((x + $1) * scale)) $(((y + $2) * scale)) sleep 0.2
  fi
  xdotool click --repeat 2 --delay 80 1; sleep 0.6
}

check_drag move 120 80
drag_main "$(place_of caption | cut -d' ' -f1)" "$(place_of caption | cut -d' ' -f2)" -120 -80
read -r mx my mw mh < <(main_geometry)
shot with_main

# Chooses an entry with the pointer from the open list, as the list places it.
choose_model() {
  local sx sy ex ey
  read -r sx sy < <(place_of selector); read -r ex ey < <(place_of "entry_$1")
  click_main "$sx" "$sy"; click_main "$ex" "$ey"
}

# The preview of ENTRY: its client size from AT-SPI, its frame from pixels,
# centred on the output or on the main window, sized by the preview's rule.
check_preview() { # check entry [client-size]
  local check=$1 entry=$2 wanted=${3:-}
  local px py; read -r px py < <(place_of picture)
  choose_model "$entry"
  click_main_through "$px" "$py" before_preview
  if ! wait_until 5 shown Rera; then result "$check" fail "no preview window came up"; return; fi
  sleep 1
  # Away from the main window's picture, whose hint would join the patch.
  shot preview_$entry; keep preview_$entry
  local size title x y w h
  size=$(size_of Rera); title=$(title_of Rera)
  read -r x y w h < <(changed_area before_preview "preview_$entry")
  local on_output on_main
  on_output=$(centre_offset "$x" "$y" "$w" "$h" 0 0 $output_w $output_h)
  on_main=$(centre_offset "$x" "$y" "$w" "$h" "$mx" "$my" "$mw" "$mh")
  local what="client ${size/ /x}, frame ${w}x$h+$x+$y; centre off the output's by ($on_output), the main window's by ($on_main)"
  local ok=1
  if [ -n "$wanted" ]; then [ "${size/ /x}" = "$wanted" ] || ok=0; fi
  local cw ch; read -r cw ch <<<"$size"
  preview_size_holds "$entry" $output_w $output_h "${w:-0}" "${h:-0}" "${cw:-0}" "${ch:-0}" at-most || ok=0
  result "$check" "$([ $ok = 1 ] && echo pass || echo fail)" "$what"
  if is_centred $on_output || is_centred $on_main; then
    result "$check place" pass "$what"
  else
    result "$check place" fail "$what"
  fi
  case $title in
    "Rera Viradi Preview"*) result "$check caption" pass "title \"$title\"" ;;
    *) result "$check caption" fail "title \"$title\"" ;;
  esac
  [ -z "$wanted" ] || check_preview_frame "$check" "$x" "$y" "$wanted"
  # A click on the picture closes the preview.
  click_logical $((x + w / 2)) $((y + h / 2))
  wait_until 3 not shown Rera || result "$check close" fail "a click on the picture left it open"
}
not() { ! "$@"; }

# mutter decorates no client, and Qt's stand-in cuts the title at both ends:
# there the preview draws its own frame, whose maximise button fills the
# output and brings the window back. kwin decorates: its frame stays.
check_preview_frame() { # check frame-x frame-y client-size
  local check="$1 frame" buttons; buttons=$(own_caption_buttons Rera)
  if [ "$compositor" != mutter ]; then
    if [ -z "$buttons" ]; then result "$check" pass "the compositor's"
    else result "$check" fail "its own, where the compositor draws one"; fi
    return
  fi
  local bx by; read -r bx by < <(button_centre Maximise <<<"$buttons")
  if [ -z "$bx" ]; then result "$check" fail "no frame of its own (caption buttons: ${buttons:-none})"; return; fi
  click_logical $(($2 + bx)) $(($3 + by))
  local big= back=; wait_until 3 test "$(size_of Rera | cut -d' ' -f1)" -gt $((output_w - 20)) && big=$(size_of Rera)
  # Maximised, the window starts at the output's corner.
  read -r bx by < <(own_caption_buttons Rera | button_centre Restore)
  [ -n "$bx" ] && click_logical "$bx" "$by"
  wait_until 3 test "$(size_of Rera | tr ' ' x)" = "$4" && back=$4
  if [ -n "$big" ] && [ -n "$back" ]; then
    result "$check" pass "its own; maximised ${big/ /x}, restored $back"
  else
    result "$check" fail "its own; maximised: ${big:-no} ($(size_of Rera | tr ' ' x) now), restored: ${back:-no}"
  fi
  # Its bottom-right corner resizes it through the compositor.
  local ow oh cw ch i steps=20 cmd; read -r ow oh < <(outer_size Rera); read -r cw ch < <(size_of Rera)
  local px=$((($2 + ow - 2) * scale)) py=$((($3 + oh - 2) * scale))
  cmd=(mousemove "$px" "$py" sleep 0.2 mousedown 1 sleep 0.15)
  for i in $(seq $steps); do cmd+=(mousemove $((px + 60 * scale * i / steps)) $((py + 40 * scale * i / steps)) sleep 0.015); done
  xdotool "${cmd[@]}" mouseup 1; sleep 0.5
  local grown; wait_until 3 test "$(size_of Rera | tr ' ' x)" = "$((cw + 60))x$((ch + 40))" && grown=1
  result "$1 resize" "$([ -n "$grown" ] && echo pass || echo fail)" \
    "a drag of (60, 40) on its corner: client ${cw}x$ch to $(size_of Rera | tr ' ' x)"
}

check_preview "$(preview_name "$PREVIEW_CAPPED_ENTRY" $output_w $output_h)" "$PREVIEW_CAPPED_ENTRY"
# A picture that fits is shown whole on the window's panel.
read -r fitted_w fitted_h < <(picture_size "$PREVIEW_FITTED_ENTRY")
read -r panel_w panel_h < <(place_of preview_panel)
check_preview "preview $PREVIEW_FITTED_ENTRY after $PREVIEW_CAPPED_ENTRY" "$PREVIEW_FITTED_ENTRY" \
  "$((fitted_w + panel_w))x$((fitted_h + panel_h))"

# The about window: centred, above the main window, closed by its keys.
open_about() {
  local ax ay; read -r ax ay < <(place_of about)
  click_main_through "$ax" "$ay" before_about
  wait_until 5 shown about && sleep 0.6
}
check_about_key() { # key
  if ! open_about; then result "about: $1 closes" fail "no about window came up"; return; fi
  xdotool key "$1"
  if wait_until 3 not shown about; then result "about: $1 closes" pass "$1 right after it opened hid it"
  else result "about: $1 closes" fail "$1 right after it opened left it open"; click_about_ok; fi
}
click_about_ok() {
  local x y ok_x ok_y; read -r x y _ < <(changed_area before_about about)
  read -r ok_x ok_y < <(place_of about_ok)
  click_logical $((x + ok_x)) $((y + ok_y))
}

if open_about; then
  snap about; keep about
  read -r x y w h < <(changed_area before_about about)
  on_output=$(centre_offset "$x" "$y" "$w" "$h" 0 0 $output_w $output_h)
  on_main=$(centre_offset "$x" "$y" "$w" "$h" "$mx" "$my" "$mw" "$mh")
  what="about ${w}x$h+$x+$y ($(size_of about | tr ' ' x) client); centre off the output's by ($on_output), the main window's by ($on_main)"
  if is_centred $on_output || is_centred $on_main; then result "about place" pass "$what"
  else result "about place" fail "$what"; fi
  # Activating the main window leaves the about window above it: what it
  # covers stays as it was.
  read -r cx cy < <(place_of caption)
  click_main "$cx" "$cy"
  snap about_after_main
  changed=$(pixels_changed about about_after_main "$x" "$y" "$w" "$h")
  # At most one in a hundred of its device pixels.
  if [ "$changed" -le $((w * h * scale * scale / 100)) ]; then
    result "about stays above" pass "$changed of its pixels changed after a click on the main window's caption"
  else
    result "about stays above" fail "$changed of its pixels changed after a click on the main window's caption"
  fi
  click_about_ok
  if wait_until 3 not shown about; then result "about: OK closes" pass "a click on OK hid it"
  else result "about: OK closes" fail "a click on OK left it open"; fi
else
  result "about place" fail "no about window came up"
fi
check_about_key Return
check_about_key space
