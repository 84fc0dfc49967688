#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds in release mode, measures every performance target beside its anchor
# in the same run, and prints one table.
#
#   start-up, model switch, preview: timed from outside under our own Xvfb by
#     bench/xprobe (window mapped, then its pixels settled), the viewer and the
#     bare Qt window alternating, RUNS times each; medians with the quartiles
#   decode: our decoder (Google Benchmark) and tjbench, file by file, ROUNDS times
#   memory: peak RSS (VmHWM) of the viewer and of the bare window
#
# RUNS=15 and ROUNDS=5 by default; the whole run takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

RUNS=${RUNS:-15}
ROUNDS=${ROUNDS:-5}
# Keys that choose every entry for the first time: typing searches from the
# entry after the chosen one. Then "c" chooses C65 again, the largest picture,
# for the preview; CLICK is a point inside the main window's scaled picture.
KEYS=aaaccccscx
KEY_NAMES=(A60 A65 A70 C65 CF62 CX65 CX75 SL65 CFX65-Cable X65-Cable)
LARGEST_KEY=c
CLICK=(500 280)

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" libbenchmark-dev libjpeg-turbo-progs \
  xvfb libx11-dev libxext-dev libxtst-dev libxdamage-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVIK_BUILD_TESTS=OFF -DQUORVIK_BUILD_TOOLS=OFF -DQUORVIK_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target quorvik bench_pictures bare_window xprobe >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- in-process figures, each JPEG alternating with tjbench -----------------
bench_pictures() {
  QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_pictures --benchmark_min_time=0.2 \
    --benchmark_format=csv --benchmark_filter="$1" 2>/dev/null |
    awk -F, 'NR > 1 { gsub(/"/, "", $1); print $1, $3 }' >>"$work/inproc"
}
# The benchmark that decodes a file: entries' test points are named by entry.
decode_name() {
  case "$1" in
    banner) echo decode/banner ;;
    idx65usb) echo decode/X65-Cable/identification ;;
    *) echo "decode/$(echo "$1" | tr a-z A-Z)/test-point" ;;
  esac
}
echo "Decode and draw figures, $ROUNDS rounds ..." >&2
for round in $(seq "$ROUNDS"); do
  bench_pictures '^(draw-.*|decode/.*-Cable/test-point)$'
  for jpg in catalogue/assets/*.jpg; do
    base=$(basename "$jpg" .jpg)
    bench_pictures "^$(decode_name "$base")\$"
    fps=$(tjbench "$jpg" -benchtime 0.2 -warmup 0.1 -bgrx 2>/dev/null |
      sed -n 's/.*Frame rate: *\([0-9.]*\).*/\1/p' | tail -1)
    awk -v n="$base" -v fps="$fps" 'BEGIN { print "tjbench/" n, 1000 / fps }' >>"$work/inproc"
  done
done

# --- from outside, under Xvfb ------------------------------------------------
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -br >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

probe_bare() { ./build-bench/bench/xprobe bare ./build-bench/bench/bare_window | sed 's/^/bare /'; }
probe_app() {
  ./build-bench/bench/xprobe app ./build-bench/quorvik "$KEYS" "$LARGEST_KEY" "${CLICK[@]}" 2>/dev/null |
    sed 's/^/app /'
}
echo "Start-up, switch and preview under Xvfb $DISPLAY, $RUNS runs each ..." >&2
for run in $(seq "$RUNS"); do
  if ((run % 2)); then probe_bare; probe_app; else probe_app; probe_bare; fi >>"$work/screen"
done

# --- the table ---------------------------------------------------------------
# "median p25 p75" of the values of one figure (failed steps, -1, left out).
stats() {
  grep "^$1 " "$2" | awk '{ print $NF }' | awk '$1 >= 0' | sort -n | awk '
    { v[NR] = $1 }
    END { if (NR == 0) { print "nan nan nan"; exit }
          printf "%s %s %s\n", v[int((NR + 1) / 2)] / 2 + v[int(NR / 2) + 1] / 2,
                 v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
# row NAME MEASURED(median p25 p75) ANCHOR(median p25 p75) RATIO LIMIT MET UNIT
row() {
  printf '%-30s %9.2f [%7.2f-%7.2f] %9.2f [%7.2f-%7.2f] %6.2f  %-10s %s\n' "$@"
}
judge() { awk -v r="$1" -v l="$2" 'BEGIN { print (r <= l ? "met" : "MISSED") }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

printf '%-30s %29s %29s %6s  %-10s %s\n' target "measured: median [p25-p75]" \
  "anchor: median [p25-p75]" ratio limit result
read -r m m1 m3 <<<"$(stats "app startup" "$work/screen")"
read -r a a1 a3 <<<"$(stats "bare startup" "$work/screen")"
r=$(ratio "$m" "$a")
row "start-up ms (bare window)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" "<=1.10x" "$(judge "$r" 1.10)"

for i in "${!KEY_NAMES[@]}"; do
  name=${KEY_NAMES[$i]}
  # The i-th switch of each viewer run is this entry's first choosing.
  awk -v n=$((i + 1)) '$1 == "app" && $2 ~ /^startup$/ { s = 0 }
                       $1 == "app" && $2 ~ /^switch-/ { if (++s == n) print "x", $3 }' "$work/screen" >"$work/switch"
  read -r m m1 m3 <<<"$(stats x "$work/switch")"
  read -r a a1 a3 <<<"$(stats "decode/$name/test-point" "$work/inproc")"
  r=$(ratio "$m" "$a")
  verdict=$(awk -v r="$r" -v m="$m" 'BEGIN { print (r <= 1.15 && m <= 16 ? "met" : "MISSED") }')
  row "switch $name ms (decode)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" "<=1.15x,16" "$verdict"
done

read -r m m1 m3 <<<"$(stats "app preview" "$work/screen")"
read -r a a1 a3 <<<"$(stats "draw-natural/largest-test-point" "$work/inproc")"
allowed=$(awk -v a="$a" 'BEGIN { print a + 2 }')
r=$(ratio "$m" "$allowed")
row "preview C65 ms (draw+2)" "$m" "$m1" "$m3" "$allowed" "$(awk -v a="$a1" 'BEGIN { print a + 2 }')" \
  "$(awk -v a="$a3" 'BEGIN { print a + 2 }')" "$r" "<=1.00x" "$(judge "$r" 1.00)"

# Decode throughput: tjbench's time over ours, so higher is better.
for jpg in catalogue/assets/*.jpg; do
  base=$(basename "$jpg" .jpg)
  read -r m m1 m3 <<<"$(stats "$(decode_name "$base")" "$work/inproc")"
  read -r a a1 a3 <<<"$(stats "tjbench/$base" "$work/inproc")"
  r=$(ratio "$a" "$m")
  verdict=$(awk -v r="$r" 'BEGIN { print (r >= 0.95 ? "met" : "MISSED") }')
  row "decode $base ms (tjbench)" "$m" "$m1" "$m3" "$a" "$a1" "$a3" "$r" ">=0.95x" "$verdict"
done

read -r a a1 a3 <<<"$(stats "bare rss-startup" "$work/screen")"
for stage in startup:1.10 switch:1.30 preview:1.40; do
  read -r m m1 m3 <<<"$(stats "app rss-${stage%:*}" "$work/screen")"
  to_mb() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }
  r=$(ratio "$m" "$a")
  row "peak RSS MB after ${stage%:*}" "$(to_mb "$m")" "$(to_mb "$m1")" "$(to_mb "$m3")" \
    "$(to_mb "$a")" "$(to_mb "$a1")" "$(to_mb "$a3")" "$r" "<=${stage#*:}x" "$(judge "$r" "${stage#*:}")"
done
read -r m m1 m3 <<<"$(stats "draw-scaled/largest-test-point" "$work/inproc")"
printf '%-30s %9.2f [%7.2f-%7.2f]  (no target)\n' "draw scaled C65 ms" "$m" "$m1" "$m3"
