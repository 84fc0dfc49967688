#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No include climbs with "../": every header is reached by its path from the
# top of the tree ("toolkit/look/SkinLook.h"), so the build can refuse a
# room's headers to a target that does not link that room. A climbing path
# would reach them through the link the build makes for each room.
# Usage: check_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! files=$(git ls-files -- '*.cpp' '*.h' '*.h.in' 2>/dev/null); then
  echo "SKIP: not a git checkout, so there is no list of tracked files"
  exit 77
fi
[ -n "$files" ] || { echo "SKIP: no tracked sources"; exit 77; }
# -s: a file listed by git but deleted in the work tree is not a finding.
if climbing=$(xargs -d '\n' grep -s -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\./' <<<"$files"); then
  echo "FAIL: includes that climb with ../ (include by the path from the top of the tree):" >&2
  printf '  %s\n' "$climbing" >&2
  exit 1
fi
echo "no include climbs with ../"
