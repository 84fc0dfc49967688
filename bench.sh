#!/usr/bin/env bash
# Builds in release mode and prints the picture decode and draw figures, with
# libjpeg-turbo's own decode-only figure (tjbench) for the same files beside ours.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" libbenchmark-dev libjpeg-turbo-progs
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVIK_BUILD_TESTS=OFF -DQUORVIK_BUILD_TOOLS=OFF -DQUORVIK_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target bench_pictures >/dev/null

export QT_QPA_PLATFORM=offscreen
ours=$(mktemp)
trap 'rm -f "$ours"' EXIT
./build-bench/bench/bench_pictures --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null >"$ours"

echo "Pictures: our decode (libjpeg-turbo to 32-bit, from memory) beside tjbench -bgrx"
printf '%-34s %10s %10s %7s %s\n' picture "ours ms" "tjbench ms" ratio "target <= 1.10"
for jpg in catalogue/assets/*.jpg; do
  base=$(basename "$jpg" .jpg)
  case "$base" in
    banner) name=decode/banner ;;
    idx65usb) name=decode/X65-Cable/identification ;;
    *) name=$(grep -i "decode/${base}/test-point" "$ours" | cut -d, -f1 | tr -d '"') ;;
  esac
  ms=$(grep "^\"$name\"" "$ours" | cut -d, -f3)
  fps=$(tjbench "$jpg" -benchtime 1 -warmup 0.5 -bgrx 2>/dev/null | sed -n 's/.*Frame rate: *\([0-9.]*\).*/\1/p' | tail -1)
  awk -v n="$base" -v ms="$ms" -v fps="$fps" 'BEGIN {
    tj = 1000 / fps; r = ms / tj;
    printf "%-34s %10.3f %10.3f %7.2f %s\n", n, ms, tj, r, (r <= 1.10 ? "met" : "MISSED") }'
done
echo
grep '^"draw-scaled' "$ours" | awk -F, '{ gsub(/"/, "", $1); printf "%-34s %10.3f ms\n", $1, $3 }'
