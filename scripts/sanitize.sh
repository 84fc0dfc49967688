#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer into build-asan and runs every test there; any report fails.
#   scripts/sanitize.sh [--build-only | --tests-only] [ctest options]
# test.sh builds while the normal build's tests run, then runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
build=1 tests=1
case ${1:-} in
  --build-only) tests=0; shift ;;
  --tests-only) build=0; shift ;;
esac
if [ $build = 1 ]; then
  ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_TEST_PACKAGES[@]}"
  # The normal build's options, with the checks and without the generators.
  build_tree build-asan "${QUORVIK_BUILD_OPTIONS[@]}" -DQUORVIK_BUILD_TOOLS=OFF -DQUORVIK_SANITIZE=ON
fi
[ $tests = 1 ] || exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The desktop checks drive the program under real X servers and window
# managers; they test window behaviour (the normal build runs them), and
# libxkbcommon-x11 reads past a string there that strict_string_checks reports.
# The packaging checks test files and packages, not the code's behaviour: the
# normal build runs them.
# tst_lastresort throws through Qt's event delivery on purpose, which leaves
# Qt's own event objects behind: it runs without the leak check.
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
  -LE 'desktop|packaging' -E '^tst_lastresort$' "$@"
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 \
  ctest --test-dir build-asan --output-on-failure -R '^tst_lastresort$'
