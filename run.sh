#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (the one step that needs root: through sudo when
# run as a user), then builds and starts the viewer as whoever runs this. It
# builds what test.sh builds, in the same folder, so the tests are ready to
# run with ctest afterwards and neither script rebuilds for the other.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}"
build_tree build "${QUORVIK_BUILD_OPTIONS[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (X11) or WAYLAND_DISPLAY to start the viewer." >&2
  echo "The program is built at build/quorvik." >&2
  exit 1
fi
exec ./build/quorvik
