#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the picture decoder's fuzz target with clang and runs it.
#   scripts/fuzz.sh [SECONDS]     (default 60)
# The corpus grows in build-fuzz/corpus, seeded with the built-in pictures;
# a crash, hang or abort leaves its input as build-fuzz/crash-* (or timeout-*,
# oom-*), which `build-fuzz/fuzz_picture FILE` replays.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_CHECK_PACKAGES[@]}"
seconds=${1:-60}

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz

mkdir -p build-fuzz/corpus
cp -n catalogue/assets/*.jpg catalogue/assets/*.bmp catalogue/assets/*.ico build-fuzz/corpus/

# Qt's readers need no display; the offscreen platform keeps it that way.
export QT_QPA_PLATFORM=offscreen
cd build-fuzz
exec ./fuzz_picture -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -print_final_stats=1 corpus
