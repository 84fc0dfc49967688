#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` puts exactly the program's files into the usual places.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d "$build/install-check.XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

# The printing module, in a folder of the program's own under the library folder.
module=$(cd "$root" && find usr/lib -name quorvik-print.so)
[ "$(wc -w <<<"$module")" = 1 ] && [[ $module == */quorvik/quorvik-print.so ]] \
  || fail "the printing module is not installed once, in a folder of its own: ${module:-nowhere}"
expected=(
  usr/bin/quorvik
  "$module"
  usr/share/applications/org.talorvek.quorvik.desktop
  usr/share/metainfo/org.talorvek.quorvik.metainfo.xml
  usr/share/man/man1/quorvik.1.gz
  usr/share/doc/quorvik/README.md
  usr/share/doc/quorvik/copyright
  usr/share/doc/quorvik/changelog.Debian.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/org.talorvek.quorvik.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /$file"
done
[ -x "$root/usr/bin/quorvik" ] || fail "/usr/bin/quorvik is not executable"

# No run path, installed or built: an empty entry in one makes the loader
# try the current directory for every library.
for program in "$root/usr/bin/quorvik" "$build/quorvik" "$root/$module"; do
  if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "$program has a run path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
  fi
done

# Nothing else: no test programs, no generators, no headers or other libraries.
unexpected=$(cd "$root" && find . -type f ! -path './usr/share/doc/quorvik/*' | sed 's#^\./##' | sort \
  | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "installed but not expected: $unexpected"
echo "install tree as expected"
