# SPDX-License-Identifier: MIT
# Sourced through scripts/common.sh: installs the Debian packages the project
# needs, only those that are missing, so a second run costs nothing.

# Building and running the viewer (mold: the faster linker the build takes
# where it is installed).
QUORVIK_BUILD_PACKAGES=(
  cmake ninja-build g++ mold ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev libopengl-dev
  libjpeg62-turbo-dev libxcb1-dev libfontconfig-dev
  fonts-liberation fonts-dejavu-core
)
# Building the Debian package and checking it (scripts/package.sh, and the
# packaging tests).
QUORVIK_PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian)
# Running the tests (window-system checks run under a virtual X server; the
# packaging checks validate the metadata and build the Debian package; strace
# shows that nothing is read from disk).
QUORVIK_TEST_PACKAGES=(xvfb xauth x11-utils xdotool strace openbox
  "${QUORVIK_PACKAGE_PACKAGES[@]}" man-db groff-base bsdextrautils)
# GNOME's Wayland compositor nested in Xvfb, with the program on it natively,
# read through AT-SPI and pictures (the test desktop_gnome-wayland).
QUORVIK_NESTED_PACKAGES=(mutter qt6-wayland dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  xvfb xdotool x11-utils imagemagick)
# Taking the README's screenshots (scripts/screenshots.sh).
QUORVIK_SCREENSHOT_PACKAGES=(xvfb openbox xdotool x11-utils imagemagick)
# The window-behaviour checks on the other desktops (scripts/desktops.sh):
# GNOME's, KDE's and Xfce's window managers on X11, sway and weston natively
# on Wayland, driven by a virtual pointer built from source, and GNOME's and
# KDE's Wayland compositors nested.
QUORVIK_DESKTOP_PACKAGES=(mutter kwin-x11 kwin-wayland kwin-style-breeze xfwm4 dbus-daemon
  sway weston jq qt6-wayland libwayland-dev libwayland-bin make gcc imagemagick
  "${QUORVIK_NESTED_PACKAGES[@]}")
# What a screen reader finds (tests/accessibility/check_reader.sh): the
# program on a virtual X server under openbox, with a private D-Bus session,
# the AT-SPI bus and registry, walked from outside with pyatspi (Debian's
# python3) and driven by keys where AT-SPI cannot.
QUORVIK_A11Y_PACKAGES=(xvfb openbox xdotool x11-utils procps dbus-daemon dbus-bin
  at-spi2-core python3-pyatspi)
# The benchmark (bench.sh): Google Benchmark and libjpeg-turbo's tjbench for
# the decoder, and the X probe that times the windows from outside under Xvfb.
QUORVIK_BENCH_PACKAGES=(libbenchmark-dev libjpeg-turbo-progs xvfb libx11-dev libxext-dev
  libxtst-dev libxdamage-dev dbus)
# The benchmark's desktop font set (bench.sh): what a GNOME or KDE desktop
# installs, Noto with its CJK and emoji faces, some 2,500 faces in all.
QUORVIK_BENCH_FONT_PACKAGES=(fontconfig fonts-noto fonts-noto-core fonts-noto-extra fonts-noto-ui-core
  fonts-noto-ui-extra fonts-noto-mono fonts-noto-cjk fonts-noto-color-emoji fonts-hack)
# The checks beyond the tests: valgrind (scripts/memcheck.sh) and clang's
# libFuzzer (scripts/fuzz.sh, which test.sh runs too).
QUORVIK_MEMCHECK_PACKAGES=(valgrind)
QUORVIK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Runs a command as root: directly when we are root (CI), through sudo for a
# user who has it. Only installing packages needs this; everything else runs
# as the user, so build/ stays theirs.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo -- "$@" || {
      echo "This step needs root and sudo did not run it: $*" >&2
      echo "Run it as root (su -c '...'), or ask an administrator to, then try again." >&2
      exit 1
    }
  else
    echo "This step needs root: $*" >&2
    echo "sudo is not installed. Run it as root (su -c '...'), or have an" >&2
    echo "administrator install sudo or the packages named above, then try again." >&2
    exit 1
  fi
}

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing the missing packages: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || echo "(with sudo; it may ask for your password)"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
