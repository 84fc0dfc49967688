#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed output of a generator is what it makes from this tree: it
# draws into a fresh folder, and every file it writes must equal the
# committed one, with no committed file of the same kinds left over that it
# does not write.
# Usage: check_generated_current.sh GENERATOR FOLDER
#   e.g. check_generated_current.sh build/tools/assetgen catalogue/assets
set -euo pipefail
generator=$1
folder=$2
name=$(basename "$generator")
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$generator" "$fresh" >/dev/null

status=0
for made in "$fresh"/*; do
  file=${made##*/}
  if ! cmp -s "$made" "$folder/$file"; then
    echo "FAIL: $folder/$file is not what $name makes" >&2
    status=1
  fi
done
for kind in $(ls "$fresh" | sed -n 's/.*\.//p' | sort -u); do
  for committed in "$folder"/*."$kind"; do
    if [ -e "$committed" ] && [ ! -e "$fresh/${committed##*/}" ]; then
      echo "FAIL: $committed is not made by $name" >&2
      status=1
    fi
  done
done
if [ $status -ne 0 ]; then
  echo "run: $name $folder" >&2
  exit 1
fi
echo "$folder current"
