#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds in release mode, measures every performance target beside its anchor
# in the same run, and prints one table per session setting.
#
#   start-up, model switches, preview: timed from outside under our own Xvfb
#     by bench/xprobe (window mapped, then its pixels settled). Three
#     programs alternate, RUNS times each: the viewer; bench/bare_window (a
#     bare Qt window with a label and a combo box: the start-up and memory
#     anchor); bench/bare_pictures (a bare Qt program switching between the
#     same pictures and opening the chosen one in a new window: the switch and
#     preview anchor). Medians with the quartiles.
#   Each run is done twice: with no session bus reachable, and under a
#     session bus of its own (dbus-run-session), as on a user's desktop.
#   Every program runs with a few fonts (a font configuration naming only
#     the DejaVu and Liberation folders). Start-up is timed once more with a
#     desktop's fonts (the system's, with Noto and its CJK and emoji faces
#     installed: QUORVIK_BENCH_FONT_PACKAGES), so a cost that grows with the
#     installed faces shows.
#   decode: our decoder (Google Benchmark) and tjbench, file by file, ROUNDS times
#   memory: peak RSS (VmHWM) of the viewer and of the bare window
#   zoom and pan: one step of the preview at 400 % on C65, key or pointer to
#     repainted picture, timed in process by bench/preview_zoom under the same
#     Xvfb, ZOOM_ROUNDS steps of each kind; the target is one 60 Hz frame
#   photographs: a second build (build-bench-photos) with three stand-ins
#     scaled up to photograph sizes by bench/photo_jpeg (A60 to 2, C65 to 12
#     and CX65 to 42 megapixels), each stored as a phone saves it: on its
#     side with EXIF orientation 6, progressive. Its switches, the preview's
#     first content and zoom and pan steps on the 12-megapixel C65, and its
#     memory against the stand-ins' build, timed alike; with what the
#     photographs cost the build and the binary
#
# RUNS=15 and ROUNDS=5 by default; the whole run takes about ten minutes.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

RUNS=${RUNS:-15}
ROUNDS=${ROUNDS:-5}
ZOOM_ROUNDS=${ZOOM_ROUNDS:-200}
# The entries in list order, from the catalogue, and the keys that choose
# each for the first time: none is chosen at the start and typing searches
# from the entry after the chosen one, so each entry's first letter reaches
# it. Then "c" chooses C65 again, the largest picture, for the preview; CLICK
# is a point inside the scaled picture, in the viewer and in bare_pictures alike.
mapfile -t KEY_NAMES < <(catalogue_entries | cut -d' ' -f1)
[ ${#KEY_NAMES[@]} -gt 0 ] || { echo "no entries read from catalogue/CatalogueTable.h" >&2; exit 1; }
KEYS=$(printf '%s\n' "${KEY_NAMES[@]}" | cut -c1 | tr -d '\n' | tr '[:upper:]' '[:lower:]')
# The entries with the two largest test-point pictures (1324 x 933 and
# 1584 x 624): where a switch's own work outweighs the key's trip through the
# server and the flush, and so where the viewer must keep its lead over the
# bare program. Every switch keeps the absolute ceiling.
LEAD_KEEPING_SWITCHES=(C65 CX65)
LARGEST_KEY=c
CLICK=(500 280)
SESSIONS=(none bus)

# The targets: ratios to the anchor measured in the same run. With a few
# fonts start-up may cost what the design's first frame costs over a bare
# window's; with a desktop's it keeps within 1.05x.
declare -A STARTUP_LIMITS=([few fonts]=1.10 [desktop fonts]=1.05)
SWITCH_LIMIT=0.50
SWITCH_CEILING_MS=16
PREVIEW_LIMIT=0.50
DECODE_LIMIT=0.95
RSS_LIMITS=(startup:1.10 switch:1.30 preview:1.40)
# A zoom or pan step of the preview within one 60 Hz frame, nearly always.
STEP_FRAME_MS=16
ZOOM_STEPS=("zoom-step-400|zoom step at 400 %, key" "pan-key-400|pan step at 400 %, arrow key"
  "pan-drag-400|pan step at 400 %, drag")
# The photographs: FILE:WIDTH:HEIGHT upright, and their targets. The preview
# of the 12-megapixel one shows something within a tenth of a second; only
# the main window showing, the photographs cost at most 10 MB more than the
# stand-ins whatever their size.
PHOTOS=(a60.jpg:1920:1333 c65.jpg:4127:2908 cx65.jpg:10320:4066)
PHOTO_SWITCHES=("A60|2 MP" "C65|12 MP" "CX65|42 MP")
PHOTO_FIRST_CONTENT_MS=100
PHOTO_RSS_EXTRA_MB=10
PHOTO_BUILD=build-bench-photos

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_BENCH_PACKAGES[@]}" \
  "${QUORVIK_BENCH_FONT_PACKAGES[@]}"
build_tree --quiet build-bench -DCMAKE_BUILD_TYPE=Release -DQUORVIK_BUILD_TESTS=OFF \
  -DQUORVIK_BUILD_TOOLS=OFF -DQUORVIK_BUILD_BENCH=ON \
  quorvik bench_pictures bare_window bare_pictures xprobe preview_zoom

work=$(mktemp -d)
at_exit 'rm -rf "$work"'

# The photographs' build: the stand-ins copied once, the photographs made
# once (again when their stand-in changes), so a second run rebuilds nothing.
photo_options=(-DCMAKE_BUILD_TYPE=Release -DQUORVIK_BUILD_TESTS=OFF -DQUORVIK_BUILD_TOOLS=OFF
  -DQUORVIK_BUILD_BENCH=ON "-DQUORVIK_PICTURES=$PWD/$PHOTO_BUILD/pictures")
mkdir -p "$PHOTO_BUILD/pictures"
cp -pu catalogue/assets/*.jpg catalogue/assets/*.bmp catalogue/assets/*.ico "$PHOTO_BUILD/pictures/"
build_tree --quiet "$PHOTO_BUILD" "${photo_options[@]}" photo_jpeg
for photo in "${PHOTOS[@]}"; do
  IFS=: read -r file width height <<<"$photo"
  made=$PHOTO_BUILD/pictures/.made-$file-${width}x$height
  if [ ! -e "$made" ] || [ "catalogue/assets/$file" -nt "$made" ]; then
    "$PHOTO_BUILD/bench/photo_jpeg" "catalogue/assets/$file" "$PHOTO_BUILD/pictures/$file" "$width" "$height"
    touch "$made"
  fi
done
build_tree --quiet "$PHOTO_BUILD" "${photo_options[@]}" quorvik preview_zoom
# What they cost: the build's check decodes every picture once (timed here
# alone), and the binary carries their encoded bytes.
photo_check_start=$(date +%s%N)
"$PHOTO_BUILD/catalogue/picturecheck" "$work/PictureSizes.h" "$PHOTO_BUILD"/pictures/*.jpg \
  "$PHOTO_BUILD"/pictures/*.bmp "$PHOTO_BUILD"/pictures/*.ico
PHOTO_CHECK_MS=$((($(date +%s%N) - photo_check_start) / 1000000))
stand_in_check_start=$(date +%s%N)
"$PHOTO_BUILD/catalogue/picturecheck" "$work/PictureSizes.h" catalogue/assets/*.jpg catalogue/assets/*.bmp \
  catalogue/assets/*.ico
STAND_IN_CHECK_MS=$((($(date +%s%N) - stand_in_check_start) / 1000000))

# The few fonts: the build's font packages alone, with the system's rules and
# its caches of those folders. The desktop's are the system's own.
FEW_FONTS=$work/few-fonts.conf
cat >"$FEW_FONTS" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
EOF
DESKTOP_FACES=$(fc-list | wc -l)
FEW_FACES=$(FONTCONFIG_FILE=$FEW_FONTS fc-list | wc -l)

# --- in-process figures, each JPEG alternating with tjbench -----------------
bench_pictures() {
  QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_pictures --benchmark_min_time=0.2 \
    --benchmark_format=csv --benchmark_filter="$1" 2>/dev/null |
    awk -F, 'NR > 1 { gsub(/"/, "", $1); print $1, $3 }' >>"$work/inproc"
}
# The benchmark that decodes a file: an entry's pictures are named by the
# entry, a decoration by its file.
declare -A DECODE_NAMES=()
while read -r name test_point identification; do
  DECODE_NAMES[${test_point%.*}]=decode/$name/test-point
  DECODE_NAMES[${identification%.*}]=decode/$name/identification
done < <(catalogue_entries)
decode_name() { echo "${DECODE_NAMES[$1]:-decode/$1}"; }
echo "Decode figures, $ROUNDS rounds ..." >&2
for round in $(seq "$ROUNDS"); do
  for jpg in catalogue/assets/*.jpg; do
    base=$(basename "$jpg" .jpg)
    bench_pictures "^$(decode_name "$base")\$"
    # -nowrite: tjbench would leave the decoded picture beside the JPEG.
    fps=$(tjbench "$jpg" -benchtime 0.2 -warmup 0.1 -bgrx -nowrite 2>/dev/null |
      sed -n 's/.*Frame rate: *\([0-9.]*\).*/\1/p' | tail -1)
    awk -v n="$base" -v fps="$fps" 'BEGIN { print "tjbench/" n, 1000 / fps }' >>"$work/inproc"
  done
done

# --- from outside, under Xvfb ------------------------------------------------
start_xvfb 1024x768 24 -br || { echo "Xvfb did not start" >&2; exit 1; }

# "none": the address of a bus that is not there, so Qt finds no session bus
# and libdbus does not autolaunch one on the display (which would outlive the
# run and serve every later program). "bus": a fresh session bus for each
# program, gone with it.
in_session() {
  local session=$1
  shift
  case $session in
    none) DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" "$@" 2>/dev/null ;;
    bus) dbus-run-session -- "$@" 2>/dev/null ;;
  esac
}
# with_fonts PROGRAM COMMAND...: the desktop's fonts for the desktop- programs,
# the few fonts for the others.
with_fonts() {
  case $1 in
    desktop-*) shift; "$@" ;;
    *) shift; FONTCONFIG_FILE=$FEW_FONTS "$@" ;;
  esac
}
probe() {
  local session=$1 program=$2
  case $program in
    bare | desktop-bare) with_fonts "$program" in_session "$session" \
      ./build-bench/bench/xprobe bare ./build-bench/bench/bare_window ;;
    # Start-up alone.
    desktop-app) with_fonts "$program" in_session "$session" \
      ./build-bench/bench/xprobe bare ./build-bench/quorvik ;;
    pics | app | photos)
      local binary=./build-bench/quorvik
      [ "$program" = pics ] && binary=./build-bench/bench/bare_pictures
      [ "$program" = photos ] && binary=./$PHOTO_BUILD/quorvik
      with_fonts "$program" in_session "$session" ./build-bench/bench/xprobe app "$binary" \
        "$KEYS" "$LARGEST_KEY" "${CLICK[@]}" ;;
  esac | sed "s/^/$session $program /" || true # a run that fails leaves its figures out
}
echo "Start-up, switches and preview under Xvfb $DISPLAY, $RUNS runs of each program," \
  "without and with a session bus ..." >&2
programs=(bare pics app desktop-bare desktop-app photos)
for run in $(seq "$RUNS"); do
  # Every order of the programs and of the two settings comes round in turn,
  # so a slow spell of the machine does not fall on one of them only.
  for s in 0 1; do
    session=${SESSIONS[$(((run + s) % 2))]}
    for p in "${!programs[@]}"; do
      probe "$session" "${programs[$(((run + p) % ${#programs[@]}))]}"
    done
  done >>"$work/screen"
done

echo "The preview's zoom and pan steps, $ZOOM_ROUNDS of each ..." >&2
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_QPA_PLATFORM=xcb \
  ./build-bench/bench/preview_zoom "$ZOOM_ROUNDS" >"$work/zoom" 2>/dev/null || true
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_QPA_PLATFORM=xcb \
  "./$PHOTO_BUILD/bench/preview_zoom" "$ZOOM_ROUNDS" >"$work/zoom-photos" 2>/dev/null || true

# --- the tables --------------------------------------------------------------
# "median p25 p75" of the values of one figure (failed steps, -1, left out).
stats() {
  grep "^$1 " "$2" | awk '{ print $NF }' | awk '$1 >= 0' | sort -n | awk '
    { v[NR] = $1 }
    END { if (NR == 0) { print "nan nan nan"; exit }
          printf "%s %s %s\n", v[int((NR + 1) / 2)] / 2 + v[int(NR / 2) + 1] / 2,
                 v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "nan" || b == "nan" || b == 0) print "nan"; else printf "%.3f", a / b }'; }
# at_most RATIO LIMIT [VALUE CEILING]: "met" when the ratio (and the value) keep within.
at_most() {
  awk -v r="$1" -v l="$2" -v v="${3:-0}" -v c="${4:-0}" 'BEGIN {
    if (r == "nan" || v == "nan") print "no data"
    else print (r + 0 <= l + 0 && (c == 0 || v + 0 <= c + 0) ? "met" : "NOT MET") }'
}
at_least() { awk -v r="$1" -v l="$2" 'BEGIN { if (r == "nan") print "no data"; else print (r + 0 >= l + 0 ? "met" : "NOT MET") }'; }
to_mb() { awk -v k="$1" 'BEGIN { if (k == "nan") print k; else printf "%.2f", k / 1024 }'; }

header() {
  printf '%-40s %27s %27s %6s  %-13s %s\n' step "viewer: median [p25-p75]" \
    "anchor: median [p25-p75]" ratio target result
}
# row STEP MEASURED(median p25 p75) ANCHOR(median p25 p75) RATIO TARGET RESULT
row() {
  printf '%-40s %8.2f [%7.2f-%7.2f] %8.2f [%7.2f-%7.2f] %6.2f  %-13s %s\n' "$@"
  [ "${*: -1}" = met ] && met=$((met + 1))
  total=$((total + 1))
}

# A figure without a target, shown beside its anchor.
info_row() {
  printf '%-40s %8.2f [%7.2f-%7.2f] %8.2f [%7.2f-%7.2f] %6.2f  %-13s %s\n' "$@" "(none)" "-"
}

# ratio_row STEP FIGURE ANCHOR-FIGURE LIMIT: a step whose median may be at
# most LIMIT times its anchor's.
ratio_row() {
  local m m1 m3 a a1 a3 r
  read -r m m1 m3 <<<"$(stats "$2" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$3" "$work/screen")"
  r=$(ratio "$m" "$a")
  row "$1" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" "<=${4}x" "$(at_most "$r" "$4")"
}

# startup_rows SESSION FONTS PREFIX: start-up against the bare window with
# one font set (FONTS names its limit in STARTUP_LIMITS), and the processor
# time behind it (steadier than the clock on a busy machine).
startup_rows() {
  local m m1 m3 a a1 a3
  ratio_row "start-up ms, $2 (bare window)" "$1 ${3}app startup" "$1 ${3}bare startup" \
    "${STARTUP_LIMITS[$2]}"
  read -r m m1 m3 <<<"$(stats "$1 ${3}app cpu-startup" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$1 ${3}bare cpu-startup" "$work/screen")"
  info_row "start-up CPU ms, $2" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$(ratio "$m" "$a")"
}

session_table() {
  local session=$1 m m1 m3 a a1 a3 r
  startup_rows "$session" "few fonts" ""
  startup_rows "$session" "desktop fonts" desktop-

  for i in "${!KEY_NAMES[@]}"; do
    # The i-th switch of each run is this entry's first choosing.
    for program in app pics; do
      awk -v s="$session" -v p="$program" -v n=$((i + 1)) \
        '$1 == s && $2 == p && $3 == "startup" { k = 0 }
         $1 == s && $2 == p && $3 ~ /^switch-/ { if (++k == n) print "x", $4 }' \
        "$work/screen" >"$work/switch-$program"
    done
    read -r m m1 m3 <<<"$(stats x "$work/switch-app")"
    read -r a a1 a3 <<<"$(stats x "$work/switch-pics")"
    r=$(ratio "$m" "$a")
    if [[ " ${LEAD_KEEPING_SWITCHES[*]} " == *" ${KEY_NAMES[$i]} "* ]]; then
      row "switch ${KEY_NAMES[$i]} ms (bare program)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" \
        "<=${SWITCH_LIMIT}x,${SWITCH_CEILING_MS}ms" "$(at_most "$r" "$SWITCH_LIMIT" "$m" "$SWITCH_CEILING_MS")"
    else
      row "switch ${KEY_NAMES[$i]} ms (bare program)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" \
        "<=${SWITCH_CEILING_MS}ms" "$(at_most 0 0 "$m" "$SWITCH_CEILING_MS")"
    fi
  done

  ratio_row "preview C65 ms (bare new window)" "$session app preview" "$session pics preview" \
    "$PREVIEW_LIMIT"
  # The same click to the first drawing of the picture, which is what the
  # user sees first; the row above times the last drawing.
  ratio_row "first content C65 ms (bare new window)" "$session app preview-first" \
    "$session pics preview-first" "$PREVIEW_LIMIT"

  read -r a a1 a3 <<<"$(stats "$session bare rss-startup" "$work/screen")"
  local stage limit
  for stage in "${RSS_LIMITS[@]}"; do
    limit=${stage#*:}
    read -r m m1 m3 <<<"$(stats "$session app rss-${stage%:*}" "$work/screen")"
    r=$(ratio "$m" "$a")
    row "peak RSS MB after ${stage%:*} (bare window)" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
      "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$r" "<=${limit}x" "$(at_most "$r" "$limit")"
  done
  # Qt's font database grows with the installed faces, in both programs alike.
  read -r a a1 a3 <<<"$(stats "$session desktop-bare rss-startup" "$work/screen")"
  read -r m m1 m3 <<<"$(stats "$session desktop-app rss-startup" "$work/screen")"
  info_row "peak RSS MB, desktop fonts (bare window)" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
    "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$(ratio "$m" "$a")"
}

# The i-th switch of each run of PROGRAM in SESSION, one a line.
nth_switch() {
  awk -v s="$1" -v p="$2" -v n="$3" \
    '$1 == s && $2 == p && $3 == "startup" { k = 0 }
     $1 == s && $2 == p && $3 ~ /^switch-/ { if (++k == n) print "x", $4 }' "$work/screen"
}

# The photographs' build beside the stand-ins' build, in one session.
photo_table() {
  local session=$1 m m1 m3 a a1 a3 i entry
  for i in "${!KEY_NAMES[@]}"; do
    for entry in "${PHOTO_SWITCHES[@]}"; do
      [ "${entry%%|*}" = "${KEY_NAMES[$i]}" ] || continue
      nth_switch "$session" photos $((i + 1)) >"$work/switch-photos"
      nth_switch "$session" app $((i + 1)) >"$work/switch-app"
      read -r m m1 m3 <<<"$(stats x "$work/switch-photos")"
      read -r a a1 a3 <<<"$(stats x "$work/switch-app")"
      row "switch ${entry%%|*}, ${entry#*|} photo ms (stand-in)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" \
        "$(ratio "$m" "$a")" "<=${SWITCH_CEILING_MS}ms" "$(at_most 0 0 "$m" "$SWITCH_CEILING_MS")"
    done
  done
  read -r m m1 m3 <<<"$(stats "$session photos preview-first" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$session app preview-first" "$work/screen")"
  row "first content C65, 12 MP photo ms (stand-in)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" \
    "$(ratio "$m" "$a")" "<=${PHOTO_FIRST_CONTENT_MS}ms" "$(at_most 0 0 "$m" "$PHOTO_FIRST_CONTENT_MS")"
  read -r m m1 m3 <<<"$(stats "$session photos rss-switch" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$session app rss-switch" "$work/screen")"
  local extra
  extra=$(awk -v m="$m" -v a="$a" 'BEGIN { if (m == "nan" || a == "nan") print "nan"; else printf "%.2f", (m - a) / 1024 }')
  row "peak RSS MB after switches, photos (stand-ins)" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
    "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$(ratio "$m" "$a")" "<=+${PHOTO_RSS_EXTRA_MB}MB" \
    "$(at_most 0 0 "$extra" "$PHOTO_RSS_EXTRA_MB")"
  read -r m m1 m3 <<<"$(stats "$session photos rss-preview" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$session app rss-preview" "$work/screen")"
  info_row "peak RSS MB after preview, photos (stand-ins)" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
    "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$(ratio "$m" "$a")"
  read -r m m1 m3 <<<"$(stats "$session photos rss-closed" "$work/screen")"
  read -r a a1 a3 <<<"$(stats "$session app rss-closed" "$work/screen")"
  info_row "RSS MB once the preview closed, photos (stand-ins)" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
    "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$(ratio "$m" "$a")"
}

met=0
total=0
echo
echo "Fonts: a few are $FEW_FACES faces (DejaVu and Liberation), a desktop's the system's $DESKTOP_FACES."
for session in "${SESSIONS[@]}"; do
  echo
  case $session in
    none) echo "== Without a session bus (none reachable), $RUNS runs ==" ;;
    bus) echo "== Under a session bus (dbus-run-session), $RUNS runs ==" ;;
  esac
  header
  session_table "$session"
  echo "-- photographs (${PHOTOS[*]}), in $PHOTO_BUILD --"
  photo_table "$session"
done

echo
echo "== Decode, each JPEG, $ROUNDS rounds: tjbench's time over ours, so higher is better =="
header | sed 's/viewer: /ours:   /'
for jpg in catalogue/assets/*.jpg; do
  base=$(basename "$jpg" .jpg)
  read -r m m1 m3 <<<"$(stats "$(decode_name "$base")" "$work/inproc")"
  read -r a a1 a3 <<<"$(stats "tjbench/$base" "$work/inproc")"
  r=$(ratio "$a" "$m")
  row "decode $base ms (tjbench)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" ">=${DECODE_LIMIT}x" \
    "$(at_least "$r" "$DECODE_LIMIT")"
done
# zoom_table TITLE FILE: the preview's step times in FILE against the frame.
zoom_table() {
  echo
  echo "== $1, $ZOOM_ROUNDS steps =="
  printf '%-40s %27s %9s %9s  %-13s %s\n' step "median [p25-p75] ms" "p95 ms" "max ms" target result
  local step m m1 m3 p95 max result
  for step in "${ZOOM_STEPS[@]}"; do
    read -r _ m m1 m3 p95 max < <(grep "^${step%%|*} " "$2" || echo "x nan nan nan nan nan")
    result=$(at_most 0 0 "$p95" "$STEP_FRAME_MS")
    printf '%-40s %8.2f [%7.2f-%7.2f] %9.2f %9.2f  %-13s %s\n' "${step#*|}" "$m" "$m1" "$m3" "$p95" "$max" \
      "p95<=${STEP_FRAME_MS}ms" "$result"
    [ "$result" = met ] && met=$((met + 1))
    total=$((total + 1))
  done
}
zoom_table "The preview on C65, one step from the key or pointer to the repainted picture" "$work/zoom"
zoom_table "The preview on C65 as a 12-megapixel photograph" "$work/zoom-photos"
echo
echo "== What the photographs cost the build and the binary (no target) =="
printf '%-40s %12s %12s\n' "" photographs stand-ins
printf '%-40s %12s %12s\n' "the build's picture check, ms" "$PHOTO_CHECK_MS" "$STAND_IN_CHECK_MS"
printf '%-40s %12s %12s\n' "binary, bytes" "$(stat -c %s "$PHOTO_BUILD/quorvik")" \
  "$(stat -c %s build-bench/quorvik)"
printf '%-40s %12s %12s\n' "pictures' files, bytes" \
  "$(cat "$PHOTO_BUILD"/pictures/*.jpg "$PHOTO_BUILD"/pictures/*.bmp "$PHOTO_BUILD"/pictures/*.ico | wc -c)" \
  "$(cat catalogue/assets/*.jpg catalogue/assets/*.bmp catalogue/assets/*.ico | wc -c)"
echo
echo "$met of $total targets met."
