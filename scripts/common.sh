# SPDX-License-Identifier: MIT
# Sourced by the scripts and the test helpers: installing packages
# (packages.sh), the build, and a private X server with a window manager,
# each written here once.

QUORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$QUORVIK_ROOT/scripts/packages.sh"

# --- on exit -----------------------------------------------------------------
# One EXIT trap for everything: it stops the processes handed to `started`,
# the last first, then runs the at_exit commands, the last added first. A
# script adds its own cleanup with at_exit, since a trap of its own would
# replace this one; an EXIT trap set before the first use here runs last.
STARTED_PIDS=()
EXIT_ACTIONS=()
_exit_trap_pid=

# Every step is guarded: under set -e a failure inside the trap would
# replace the script's exit status with its own. A child stopped before it
# has become its own program may still run the trap: only the shell that
# set it acts.
_on_exit() {
  [ "$BASHPID" = "$_exit_trap_pid" ] || return 0
  stop_started || true
  local action
  for action in "${EXIT_ACTIONS[@]}"; do
    eval "$action" || true
  done
}

_set_exit_trap() {
  [ -z "$_exit_trap_pid" ] || return 0
  local earlier words
  earlier=$(trap -p EXIT)
  if [ -n "$earlier" ]; then
    eval "words=($earlier)"   # trap -- 'COMMAND' EXIT
    EXIT_ACTIONS+=("${words[2]}")
  fi
  trap _on_exit EXIT
  _exit_trap_pid=$BASHPID
}

# at_exit COMMAND: runs COMMAND (evaluated then) when the script exits.
at_exit() {
  _set_exit_trap
  EXIT_ACTIONS=("$1" "${EXIT_ACTIONS[@]}")
}

# started PID...: background processes to stop with stop_started or on exit.
started() {
  _set_exit_trap
  STARTED_PIDS+=("$@")
}

_none_running() {
  local pid
  for pid in "$@"; do
    kill -0 "$pid" 2>/dev/null && return 1
  done
  return 0
}

# Stops what `started` was given, the last first: a window manager may still
# talk to its server while it goes. A compositor ends its own clients on TERM,
# so it gets time for that; what has not ended after 3 s gets KILL.
stop_started() {
  local i
  for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${STARTED_PIDS[i]}" 2>/dev/null || true
  done
  wait_until 3 _none_running "${STARTED_PIDS[@]}" || true
  for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
    kill -9 "${STARTED_PIDS[i]}" 2>/dev/null || true
    wait "${STARTED_PIDS[i]}" 2>/dev/null || true
  done
  STARTED_PIDS=()
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until
# it succeeds; fails when it has not within SECONDS.
wait_until() {
  local tries=$(($1 * 10)) i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- the build ---------------------------------------------------------------
# How build/ is configured, the same by every script that builds there
# (run.sh, test.sh and the rest), so none reconfigures what another left:
# the program, its tests and the generators, warnings as errors.
QUORVIK_BUILD_OPTIONS=(-DQUORVIK_WERROR=ON -DQUORVIK_BUILD_TESTS=ON)

# build_tree [--source DIR] [--jobs N] [--quiet] BUILD [-DNAME=VALUE...] [TARGET...]
# Configures BUILD with Ninja from DIR (default: the project) and builds the
# TARGETs (default: all), with N jobs (default: one a core). --quiet shows
# the build's output only when it fails. The project builds
# Release-with-debug-info unless told.
build_tree() {
  local source=$QUORVIK_ROOT jobs quiet=0 build options=() targets=() arg
  jobs=$(nproc)
  while [ $# -gt 0 ]; do
    case $1 in
      --source) source=$2; shift 2 ;;
      --jobs) jobs=$2; shift 2 ;;
      --quiet) quiet=1; shift ;;
      *) break ;;
    esac
  done
  build=$1
  shift
  for arg in "$@"; do
    case $arg in
      -D*) options+=("$arg") ;;
      *) targets+=(--target "$arg") ;;
    esac
  done
  if [ -e "$build" ] && [ ! -w "$build" ]; then
    echo "$build/ belongs to $(stat -c %U "$build"), not to you (left by a run as root?)." >&2
    echo "Remove it (sudo rm -rf $build) and run this again." >&2
    exit 1
  fi
  cmake -S "$source" -B "$build" -G Ninja "${options[@]}" >/dev/null || return
  if [ "$quiet" = 1 ]; then
    local output
    output=$(cmake --build "$build" -j "$jobs" "${targets[@]}" 2>&1) \
      || { printf '%s\n' "$output" >&2; return 1; }
  else
    cmake --build "$build" -j "$jobs" "${targets[@]}"
  fi
}

# --- a private X server and a window manager ---------------------------------
# start_xvfb [WIDTHxHEIGHT [DEPTH [XVFB-OPTION...]]]
# Starts Xvfb (1024x768, 24 bits unless told) on a display it picks itself
# and writes back to us (-displayfd), so runs side by side never share one,
# and exports DISPLAY. It is stopped with the others `started`.
start_xvfb() {
  local size=${1:-1024x768} depth=${2:-24} fifo number=
  shift $(($# < 2 ? $# : 2))
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/quorvik-xvfb.XXXXXX")
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
  started $!
  # A server that fails closes the pipe, and the read returns at once.
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || return 1
  export DISPLAY=:$number
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_wm none|openbox|mutter|kwin|xfwm4 [LOG]
# Starts a window manager on DISPLAY and waits up to 10 s until it has
# announced itself on the root window; "none" starts nothing. GNOME's, KDE's
# and Xfce's run on a session bus, as their desktops give them (xfwm4 reads
# its settings over it and does not start without one).
start_wm() {
  local log=${2:-/dev/null}
  case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    mutter) dbus-run-session -- mutter --x11 --replace >"$log" 2>&1 & ;;
    kwin) dbus-run-session -- kwin_x11 --replace >"$log" 2>&1 & ;;
    xfwm4) dbus-run-session -- xfwm4 --replace --compositor=off >"$log" 2>&1 & ;;
    *) echo "unknown window manager: $1" >&2; return 2 ;;
  esac
  started $!
  wait_until 10 wm_running || return 1
  sleep 0.5   # announced is not yet done taking over the screen
}

# --- the catalogue -----------------------------------------------------------
# The entries in list order, one "NAME TEST-POINT-FILE IDENTIFICATION-FILE"
# a line, from the table the program is built with: the Rows[] block joined
# into one line, cut at each row's {"...}, its first three quoted strings.
catalogue_entries() {
  sed -n '/Rows\[\] = {/,/^};/p' "$QUORVIK_ROOT/catalogue/CatalogueTable.h" | tr -d '\n' |
    grep -o '{"[^}]*}' | awk -F'"' '{ print $2, $4, $6 }'
}
