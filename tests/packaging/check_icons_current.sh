#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed icons are what the generator draws from the built-in
# pictures. Usage: check_icons_current.sh ICONSGEN ICONS_DIR
set -euo pipefail
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$1" "$fresh"
diff -r "$fresh" "$2" >/dev/null || { echo "FAIL: packaging/icons is stale; run iconsgen packaging/icons" >&2; exit 1; }
echo "icons current"
