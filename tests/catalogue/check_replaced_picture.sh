#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A stand-in picture replaced by another of a different size, or of the other
# kind under the same file name, needs nothing but a rebuild: the catalogue is
# built alone over a copy of the pictures with three of them replaced, and
# must give each replacement its own size. A replacement too small for the
# test point's place in the table is refused by the build, which names the row.
# Usage: check_replaced_picture.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
pictures=$work/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
cp -p "$source_dir"/catalogue/assets/*.jpg "$source_dir"/catalogue/assets/*.bmp \
   "$source_dir"/catalogue/assets/*.ico "$pictures"/
stock=$source_dir/catalogue/assets
cp -p "$stock/cx75.jpg" "$pictures/cx65.jpg"        # a smaller JPEG: 871 x 642, test point still on it
cp -p "$stock/banner.jpg" "$pictures/x65cable.bmp"   # a JPEG where a BMP was: 269 x 83
cp -p "$stock/texture.bmp" "$pictures/idc65.bmp"     # a BMP of another shape: 950 x 44

cmake -S "$source_dir/tests/catalogue/replaced" -B "$work/build" -G Ninja \
  -DPICTURES="$pictures" -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$work/build" >/dev/null
sizes=$("$work/build/catalogue_sizes")

status=0
expect() {
  if ! grep -qxF "$1" <<<"$sizes"; then
    echo "FAIL: expected \"$1\"" >&2
    status=1
  fi
}
expect "CX65 test-point 871x642 read 871x642"
expect "X65-Cable test-point 269x83 read 269x83"
expect "C65 identification 950x44 read 950x44"
expect "A60 test-point 572x397 read 572x397"
# Every size the catalogue has is the one the picture's reader finds.
while read -r text role size _ read; do
  if [ "$size" != "$read" ]; then
    echo "FAIL: $text $role is $size in the catalogue, $read in its bytes" >&2
    status=1
  fi
done <<<"$sizes"

# C65's test point lies below SL65's last row.
cp "$stock/sl65.jpg" "$pictures/c65.jpg"   # newer than what was built from
if refused=$(cmake --build "$work/build" 2>&1); then
  echo "FAIL: a test point outside its 242 x 281 picture was built" >&2
  status=1
elif ! grep -q 'TestPointPlaceOf<.*"C65"' <<<"$refused"; then
  echo "FAIL: the refusal does not name the C65 row:" >&2
  grep -m3 'error' <<<"$refused" >&2
  status=1
fi
[ $status -eq 0 ] && echo "replaced pictures taken at their own sizes; a place off its picture refused"
exit $status
