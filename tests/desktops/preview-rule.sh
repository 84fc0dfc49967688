# SPDX-License-Identifier: MIT
# The preview's size rule, which every desktop check holds it to
# (x11-checks.sh, wayland-session.sh, nested-session.sh): the preview shows
# its picture whole, at its natural size, where that fits the screen's area;
# a larger picture caps the window to the area. Two entries are opened: the
# largest picture, larger than every screen the checks use, and a small one.
# Their places in the list and their pictures' sizes are the catalogue's,
# printed by windowplaces: the caller provides PLACES and place_of
# (frame-checks.sh).

PREVIEW_CAPPED_ENTRY=C65
PREVIEW_FITTED_ENTRY=SL65

# picture_size ENTRY: "width height" of the picture its preview shows.
picture_size() { place_of "picture_$1"; }

# entry_number ENTRY: its place in the selector's list, the first 1.
entry_number() {
  awk -v n="entry_$1" '$1 ~ /^entry_/ { i++ } $1 == n { print i; exit }' <<<"$PLACES"
}

# preview_capped ENTRY AREA-W AREA-H: its picture is larger than the area.
preview_capped() {
  local w h
  read -r w h < <(picture_size "$1")
  [ "$w" -gt "$2" ] || [ "$h" -gt "$3" ]
}

# preview_name ENTRY AREA-W AREA-H: the check's name, which says when the
# rule caps the window.
preview_name() {
  if preview_capped "$@"; then echo "preview $1 (capped)"; else echo "preview $1"; fi
}

# preview_size_holds ENTRY AREA-W AREA-H FRAME-W FRAME-H CLIENT-W CLIENT-H [at-most]
# Capped, the window's frame is the area's size; "at-most" accepts a smaller
# one, where the frame is read from pixels, whose edge a shadow or a face of
# the colour beside it blurs. Otherwise the client holds the whole picture
# and the frame fits in the area.
preview_size_holds() {
  local w h
  read -r w h < <(picture_size "$1")
  if preview_capped "$1" "$2" "$3"; then
    if [ "${8:-}" = at-most ]; then
      [ "$4" -le "$2" ] && [ "$5" -le "$3" ]
    else
      [ "$4" = "$2" ] && [ "$5" = "$3" ]
    fi
  else
    [ "${6:-0}" -ge "$w" ] && [ "${7:-0}" -ge "$h" ] && [ "$4" -le "$2" ] && [ "$5" -le "$3" ]
  fi
}
