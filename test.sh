#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (through sudo when run as a user), builds and runs
# every test, headless, including the Debian package's lintian check; then the
# same tests again in the sanitizer build, and the picture decoder's fuzz
# target for 20 s. QUORVIK_SKIP_SANITIZE=1 and QUORVIK_SKIP_FUZZ=1 skip those.
# Arguments go to ctest: `./test.sh -L unit` runs the unit tests only.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

# How long each phase took, printed at the end, also after a failure.
phase_times=() phase_name='' phase_start=0
phase() {
  [ -z "$phase_name" ] || phase_times+=("$(printf '%-26s %5d s' "$phase_name:" $((SECONDS - phase_start)))")
  phase_name=${1:-} phase_start=$SECONDS
}
print_phase_times() {
  phase
  [ ${#phase_times[@]} -eq 0 ] || printf '%s\n' "Time per phase:" "${phase_times[@]/#/  }"
}
at_exit print_phase_times

skip_sanitize=${QUORVIK_SKIP_SANITIZE:-0}
skip_fuzz=${QUORVIK_SKIP_FUZZ:-0}

phase packages
packages=("${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_TEST_PACKAGES[@]}" "${QUORVIK_A11Y_PACKAGES[@]}"
          "${QUORVIK_NESTED_PACKAGES[@]}")
[ "$skip_fuzz" = 1 ] || packages+=("${QUORVIK_FUZZ_PACKAGES[@]}")
ensure_packages "${packages[@]}"

phase build
build_tree build "${QUORVIK_BUILD_OPTIONS[@]}"

# background LOG COMMAND...: runs COMMAND beside the suites, its output in
# LOG, in a process group of its own, which is ended with the script.
background() {
  local log=$1
  shift
  setsid "$@" >"$log" 2>&1 &
  at_exit "kill -- -$! 2>/dev/null || true"
}
# finish PID LOG WHAT: waits for a background step; its output when it failed.
finish() {
  wait "$1" && return 0
  cat "$2" >&2
  echo "$3 failed (above)." >&2
  exit 1
}

# The suites mostly wait on windows and servers, so the fuzzer (one core for
# 20 s) and the sanitizer build run beside them; the build yields the
# processor to them.
if [ "$skip_fuzz" != 1 ]; then
  fuzz_log=build/fuzz.log
  background "$fuzz_log" scripts/fuzz.sh 20
  fuzz=$!
fi
if [ "$skip_sanitize" != 1 ]; then
  sanitize_log=build/sanitize-build.log
  background "$sanitize_log" nice -n 10 scripts/sanitize.sh --build-only
  sanitize=$!
fi

phase tests
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"

if [ "$skip_sanitize" != 1 ]; then
  phase "sanitizer build (the rest)"
  finish "$sanitize" "$sanitize_log" "The sanitizer build"
  phase "sanitizer tests"
  scripts/sanitize.sh --tests-only "$@"
fi

if [ "$skip_fuzz" != 1 ]; then
  phase "fuzz (the rest of it)"
  finish "$fuzz" "$fuzz_log" "The picture decoder's fuzz run"
  tail -n 12 "$fuzz_log"
fi
