#!/usr/bin/env bash
# Builds the Debian package from the build tree (or takes the one given)
# and checks what it says about itself and what it holds.
# Usage: check_deb.sh BUILD_DIR [PACKAGE.deb]
set -euo pipefail
build=$1
out=$(mktemp -d "$build/deb-check.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ -n "${2:-}" ]; then
  deb=$2
else
  (cd "$build" && cpack -G DEB -B "$out" >/dev/null)
  deb=$(find "$out" -maxdepth 1 -name 'quorvik_*.deb')
fi
[ -n "$deb" ] || fail "cpack made no package"
[ "$(basename "$deb")" = "quorvik_3.0_$(dpkg --print-architecture).deb" ] || fail "unexpected name $(basename "$deb")"

info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvik ] || fail "Package: $(field Package)"
[ "$(field Version)" = 3.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
# The dependencies come from dpkg-shlibdeps: versioned, and naming the
# libraries the binary really links.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo; do
  grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
grep -q '(>= ' <<<"$depends" || fail "Depends carries no versions, so it was not computed: $depends"
grep -q 'Recommends: fonts-liberation' <<<"$info" || fail "no font recommendation"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/quorvik \
            ./usr/share/applications/org.talorvek.quorvik.desktop \
            ./usr/share/metainfo/org.talorvek.quorvik.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/org.talorvek.quorvik.png \
            ./usr/share/icons/hicolor/16x16/apps/org.talorvek.quorvik.png; do
  grep -qx "$path" <<<"$contents" || fail "package lacks $path"
done
! grep -q '^\./usr/local' <<<"$contents" || fail "package installs under /usr/local"
! grep -Eq '/(tst_|assetgen|lookgen|iconsgen)' <<<"$contents" || fail "package holds build tools or tests"

# The packed binary is stripped and the packed metadata still validates.
dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/bin/quorvik" | grep -q 'ELF 64-bit.*, stripped' || fail "binary: $(file -b "$out/root/usr/bin/quorvik")"
desktop-file-validate "$out/root/usr/share/applications/org.talorvek.quorvik.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.talorvek.quorvik.metainfo.xml" >/dev/null
echo "package $(basename "$deb") as expected"
