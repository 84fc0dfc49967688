#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (through sudo when run as a user), builds and runs
# every test, headless, including the Debian package's lintian check; then the
# same tests again in the sanitizer build (QUORVIK_SKIP_SANITIZE=1 skips that).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_TEST_PACKAGES[@]}"
build_tree build -DQUORVIK_WERROR=ON -DQUORVIK_BUILD_TESTS=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "${QUORVIK_SKIP_SANITIZE:-0}" != 1 ]; then
  scripts/sanitize.sh
fi
