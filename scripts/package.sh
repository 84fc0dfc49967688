#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package into build/package/ and checks its contents.
#
#   scripts/package.sh                  build and check the package
#   scripts/package.sh --install-check  also install it with apt-get (as root
#                                       or through sudo), start the installed
#                                       program headless for a moment, remove
#                                       it again
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${QUORVIK_BUILD_PACKAGES[@]}" "${QUORVIK_PACKAGE_PACKAGES[@]}"
# The package holds the program and its documents; cpack installs them.
build_tree build "${QUORVIK_BUILD_OPTIONS[@]}" quorvik quorvik_docs
rm -rf build/package
(cd build && cpack -G DEB -B package >/dev/null)
deb=$(realpath build/package/quorvik_*.deb)
version=$(dpkg-deb -f "$deb" Version)
tests/packaging/check_deb.sh build "$version" "$deb"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Installed-Size

[ "${1:-}" = --install-check ] || { echo "$deb"; exit 0; }
if dpkg-query -W -f='${Status}' quorvik 2>/dev/null | grep -q 'install ok installed'; then
  echo "quorvik is already installed; remove it first (apt-get remove quorvik)." >&2
  exit 1
fi
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quorvik >/dev/null' EXIT
[ -x /usr/bin/quorvik ] || { echo "FAIL: /usr/bin/quorvik missing after install" >&2; exit 1; }
# A program that starts keeps running until the timeout ends it (status 124).
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/quorvik || status=$?
[ "$status" -eq 124 ] || { echo "FAIL: the installed program exited with status $status" >&2; exit 1; }
echo "installed, started and removed: $deb"
