#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X server of its own (a free display chosen by
# the server), with Qt on xcb, and stops the server after it.
# Usage: with_xvfb.sh COMMAND [ARG...]; skips (77) where Xvfb is missing.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (apt-get install xvfb)"; exit 77; }
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed (apt-get install x11-utils)"; exit 77; }
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 10 number <"$fifo" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number QT_QPA_PLATFORM=xcb "$@"
