#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree (or takes the one given)
# and checks what it says about itself and what it holds.
# Usage: check_deb.sh BUILD_DIR VERSION [PACKAGE.deb]
set -euo pipefail
build=$(realpath "$1") version=$2
out=$(mktemp -d "$build/deb-check.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ -n "${3:-}" ]; then
  deb=$3
else
  (cd "$build" && cpack -G DEB -B "$out" >/dev/null)
  deb=$(find "$out" -maxdepth 1 -name 'quorvik_*.deb')
fi
[ -n "$deb" ] || fail "cpack made no package"
[ "$(basename "$deb")" = "quorvik_${version}_$(dpkg --print-architecture).deb" ] || fail "unexpected name $(basename "$deb")"

info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
# The dependencies come from dpkg-shlibdeps: versioned, and naming the
# libraries the binary really links.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libjpeg62-turbo; do
  grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
grep -q '(>= ' <<<"$depends" || fail "Depends carries no versions, so it was not computed: $depends"
grep -q 'Recommends: fonts-liberation' <<<"$info" || fail "no font recommendation"
grep -Eq '^ Maintainer: .+ <[^@ ]+@example\.com>$' <<<"$info" || fail "no maintainer address: $(field Maintainer)"
# Debian's description lines stop at 80 columns.
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "description lines longer than 80 columns: $long"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/quorvik \
            ./usr/share/applications/org.talorvek.quorvik.desktop \
            ./usr/share/metainfo/org.talorvek.quorvik.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/org.talorvek.quorvik.png \
            ./usr/share/icons/hicolor/16x16/apps/org.talorvek.quorvik.png \
            ./usr/share/man/man1/quorvik.1.gz \
            ./usr/share/doc/quorvik/copyright \
            ./usr/share/doc/quorvik/changelog.Debian.gz; do
  grep -qx "$path" <<<"$contents" || fail "package lacks $path"
done
! grep -q '^\./usr/local' <<<"$contents" || fail "package installs under /usr/local"
! grep -Eq '/(tst_|assetgen|lookgen|iconsgen)' <<<"$contents" || fail "package holds build tools or tests"

# The packed binary and printing module are stripped and the packed metadata
# still validates.
dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/bin/quorvik" | grep -q 'ELF 64-bit.*, stripped' || fail "binary: $(file -b "$out/root/usr/bin/quorvik")"
module=$(find "$out/root/usr/lib" -path '*/quorvik/quorvik-print.so')
[ -n "$module" ] || fail "package lacks the printing module"
file -b "$module" | grep -q 'ELF 64-bit.*, stripped' || fail "printing module: $(file -b "$module")"
desktop-file-validate "$out/root/usr/share/applications/org.talorvek.quorvik.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.talorvek.quorvik.metainfo.xml" >/dev/null
# Installed metadata points only where something is.
! grep -q 'example\.org' "$out/root/usr/share/metainfo/org.talorvek.quorvik.metainfo.xml" \
  || fail "the installed metadata carries a placeholder address"
zcat "$out/root/usr/share/doc/quorvik/changelog.Debian.gz" | head -n 1 | grep -q "^quorvik ($version) " \
  || fail "the changelog's first entry is not version $version"

# What Debian's own checker says. An error fails; so does a warning, except
# the ones listed in lintian-accepted.txt beside this script with the reason.
accepted=$(sed -e '/^#/d' "$(dirname "$0")/lintian-accepted.txt" | awk 'NF {print $1}' | paste -sd, -)
report=$(lintian --no-cfg --display-level '>=warning' ${accepted:+--suppress-tags "$accepted"} "$deb" 2>&1) || true
findings=$(grep -E '^[EW]: ' <<<"$report" || true)
[ -z "$findings" ] || fail "lintian: $findings"
echo "package $(basename "$deb") as expected"
