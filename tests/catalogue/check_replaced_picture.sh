#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A stand-in picture replaced by another of a different size, or of the other
# kind under the same file name, or stored on its side with an EXIF
# orientation, needs nothing but a rebuild: the catalogue is built alone over
# a copy of the pictures with four of them replaced, and must give each
# replacement its own upright size. A replacement too small for the test
# point's place in the table is refused by the build, which names the row.
# Then a damaged picture must stop the build, naming the file and why, and
# leave the stand-ins as they are.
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
# SL65's picture as a phone stores a turned shot: EXIF orientation 6 (turn a
# quarter clockwise), so it shows 281 x 242; over a cable's schematic, which
# has no test point to keep on the picture.
{
  head -c 2 "$stock/sl65.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00II\x2a\x00\x08\x00\x00\x00'
  printf '\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00\x00'
  tail -c +3 "$stock/sl65.jpg"
} >"$pictures/cfx65cable.bmp"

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
expect "CFX65-Cable test-point 281x242 read 281x242"
# Every size the catalogue has is the one the picture's reader finds.
while read -r text role size _ read; do
  if [ "$size" != "$read" ]; then
    echo "FAIL: $text $role is $size in the catalogue, $read in its bytes" >&2
    status=1
  fi
done <<<"$sizes"
[ $status -eq 0 ] && echo "replaced pictures taken at their own sizes"

# C65's test point lies below SL65's last row.
cp "$stock/sl65.jpg" "$pictures/c65.jpg"   # newer than what was built from
if output=$(cmake --build "$work/build" 2>&1); then
  echo "FAIL: a test point outside its 242 x 281 picture was built" >&2
  status=1
elif ! grep -q 'TestPointPlaceOf<.*"C65"' <<<"$output"; then
  echo "FAIL: the refusal does not name the C65 row:" >&2
  grep -m3 error <<<"$output" >&2
  status=1
fi
cp "$stock/c65.jpg" "$pictures/c65.jpg"   # newer again: built anew
[ $status -eq 0 ] && echo "a place off its picture refused, naming the row"

# A damaged picture stops the build with its name and the reason, and the
# stand-ins are not touched.
stock_sums=$(cd "$stock" && sha256sum -- *)
refused() {
  local file=$1 reason=$2 output
  if output=$(cmake --build "$work/build" 2>&1); then
    echo "FAIL: the build took a damaged $file" >&2
    status=1
  elif ! grep -qF "$pictures/$file: $reason" <<<"$output"; then
    echo "FAIL: the build did not say \"$pictures/$file: $reason\":" >&2
    grep -F "$file" <<<"$output" >&2 || true
    status=1
  fi
}
head -c 5000 "$stock/a65.jpg" >"$pictures/a65.jpg"  # an interrupted copy
refused a65.jpg "Premature end of JPEG file"
cp -p "$stock/a65.jpg" "$pictures/a65.jpg"
: >"$pictures/ida70.bmp"
refused ida70.bmp "the file is empty"
cp -p "$stock/ida70.bmp" "$pictures/ida70.bmp"
cmake --build "$work/build" >/dev/null || { echo "FAIL: no build once mended" >&2; status=1; }
if [ "$(cd "$stock" && sha256sum -- *)" != "$stock_sums" ]; then
  echo "FAIL: the stand-ins changed" >&2
  status=1
fi
[ $status -eq 0 ] && echo "damaged pictures stop the build, named"
exit $status
