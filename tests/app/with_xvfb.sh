#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X server of its own (a free display chosen by
# the server), with Qt on xcb, and stops the server after it.
# Usage: with_xvfb.sh COMMAND [ARG...]; skips (77) where Xvfb is missing.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (apt-get install xvfb)"; exit 77; }
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed (apt-get install x11-utils)"; exit 77; }
source "$(dirname "$0")/../../scripts/common.sh"
start_xvfb || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
