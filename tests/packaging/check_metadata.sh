#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The menu entry and the AppStream description validate with no error and no
# warning (the validators' infos are tolerated only when they say nothing),
# and every icon is a PNG of the size its folder names.
# Usage: check_metadata.sh DESKTOP_FILE METAINFO_FILE ICONS_DIR TITLE
set -euo pipefail
desktop=$1 metainfo=$2 icons=$3 title=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -qx 'Exec=quorvik' "$desktop" || fail "the launcher must start the program without arguments"
grep -qxF "Name=$title" "$desktop" || fail "the entry's name is not the title"

# --pedantic also reports the hints; any line but the verdict is a finding.
out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli: $out"
findings=$(grep -v -e 'Validation was successful' -e '^$' <<<"$out" || true)
# <developer id><name> is AppStream 1.0's form; Debian 12's AppStream 0.16
# predates it and notes it as unknown, which is the one finding let through.
if [ "$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')" = 0 ]; then
  findings=$(grep -v -e ': unknown-tag developer$' <<<"$findings" || true)
fi
[ -z "$findings" ] || fail "appstreamcli says: $findings"
grep -q '<developer id="[^"]*">' "$metainfo" || fail "no <developer id=...> element"
! grep -q 'example\.org' "$metainfo" || fail "placeholder address in the metadata"

icon_name=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$icon_name.png"
  [ -f "$png" ] || fail "missing $png"
  file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" || fail "$png: $(file -b "$png")"
done
echo "metadata and icons valid"
