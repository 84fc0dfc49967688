#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The version is written once, in project(): configured with another
# version, every place that shows it follows (the windows' title and about
# line, through the generated header; the menu entry; the metadata; the
# manual page; the changelog), and no program source writes it itself.
# Usage: check_identity.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^project(quorvik VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no project(quorvik VERSION ...) line in CMakeLists.txt"

# The program's own sources never spell the version out.
if hits=$(cd "$source_dir" && grep -rn -F "v$version" app ui toolkit catalogue --include='*.cpp' --include='*.h'); then
  fail "the version is written in a program source; read ProgramIdentity instead:
$hits"
fi

# A copy of the top CMakeLists.txt with another version, over the same tree.
copy=$work/tree
rm -rf "$work" && mkdir -p "$copy"
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
  case ${entry##*/} in build|build-*|.git|CMakeLists.txt) continue ;; esac
  ln -s "$entry" "$copy/${entry##*/}"
done
sed "s/^project(quorvik VERSION $version /project(quorvik VERSION 9.8 /" \
  "$source_dir/CMakeLists.txt" >"$copy/CMakeLists.txt"
cmake -S "$copy" -B "$work/build" -G Ninja -DQUORVIK_BUILD_TESTS=OFF -DQUORVIK_BUILD_TOOLS=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configuring the copy failed"; }

b=$work/build
expect() { # FILE TEXT
  grep -qF -- "$2" "$1" || fail "${1#"$b"/} does not say \"$2\""
  if grep -qF -- "$version" "$1"; then fail "${1#"$b"/} still says $version"; fi
}
identity=$b/generated/ui/ui/ProgramIdentity.h
expect "$identity" '"Quorvik X6X/X7X edition v9.8 By TALORVEK"'
expect "$identity" '"Quorvik X6x/X7x v9.8 By TALORVEK"'
expect "$b/org.talorvek.quorvik.desktop" 'Name=Quorvik X6X/X7X edition v9.8 By TALORVEK'
grep -qF 'version="9.8"' "$b/org.talorvek.quorvik.metainfo.xml" || fail "the metadata's release is not 9.8"
grep -qF '9.8' "$b/doc/quorvik.1" || fail "the manual page does not say 9.8"
grep -qF '(9.8-' "$b/doc/changelog.Debian" || fail "the changelog does not say 9.8"
echo "version $version is written once; 9.8 in project() reaches every place that shows it"
