#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the picture decoder's fuzz target with clang and runs it.
#   scripts/fuzz.sh [SECONDS] [KIND]     (default 60 seconds, all)
# KIND picks the built-in pictures that seed the corpus, to spend a run on
# one decoder: all, jpeg, bmp, png or ico (told by the files' first bytes,
# since a replaced picture may keep another kind's name). fuzz/seeds adds
# what the stand-ins are not: a turned (EXIF) and a CMYK JPEG, a PNG.
# The corpus grows in build-fuzz/corpus (build-fuzz/corpus-KIND),
# a crash, hang or abort leaves its input as build-fuzz/crash-* (or timeout-*,
# oom-*), which `build-fuzz/fuzz_picture FILE` replays.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_FUZZ_PACKAGES[@]}"
seconds=${1:-60}
kind=${2:-all}
case $kind in
  all) corpus=corpus; magic='' ;;
  jpeg) corpus=corpus-jpeg; magic='ffd8ff' ;;
  bmp) corpus=corpus-bmp; magic='424d' ;;
  png) corpus=corpus-png; magic='89504e47' ;;
  ico) corpus=corpus-ico; magic='00000100' ;;
  *) echo "usage: scripts/fuzz.sh [SECONDS] [all|jpeg|bmp|png|ico]" >&2; exit 2 ;;
esac

CXX=clang++ build_tree --source fuzz --jobs 2 build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo

mkdir -p "build-fuzz/$corpus"
for picture in catalogue/assets/*.jpg catalogue/assets/*.bmp catalogue/assets/*.ico fuzz/seeds/*; do
  if [[ $(head -c 4 "$picture" | od -An -tx1 | tr -d ' \n') == "$magic"* ]]; then
    cp -n "$picture" "build-fuzz/$corpus/"
  fi
done

# Qt's readers need no display; the offscreen platform keeps it that way.
export QT_QPA_PLATFORM=offscreen
cd build-fuzz
exec ./fuzz_picture -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
