#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the scripted session (every model, its preview, about, Alt+F4) under
# valgrind memcheck; fails on any invalid access or a definite leak.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_MEMCHECK_PACKAGES[@]}"
build_tree build "${QUORVIK_BUILD_OPTIONS[@]}" tst_session

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 \
  --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=30 build/tests/tst_session
