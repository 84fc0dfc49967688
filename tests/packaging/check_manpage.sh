#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page renders with no complaint from man or groff, and says what
# a user needs: what the program shows, no arguments, no files, the platform.
# Usage: check_manpage.sh QUORVIK.1.GZ
set -euo pipefail
page=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# groff's warnings (-ww) go to stderr; any of them is a fault in the page.
warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) || fail "groff: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1 | col -b) || fail "man -l: $text"
for phrase in 'quorvik - test point reference' 'takes no command-line arguments' \
              'reads and writes no' 'QT_QPA_PLATFORM=xcb quorvik' 'QT_QPA_PLATFORM=wayland quorvik'; do
  grep -q -- "$phrase" <<<"$(tr -s ' \n' ' ' <<<"$text")" || fail "the page lacks \"$phrase\""
done
echo "manual page renders cleanly"
