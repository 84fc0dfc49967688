# Sourced by run.sh and test.sh: installs the Debian packages the project
# needs, only those that are missing, so a second run costs nothing.

# Building and running the viewer.
QUORVIK_BUILD_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev libopengl-dev
  libjpeg62-turbo-dev libxcb1-dev
  fonts-liberation fonts-dejavu-core
)
# Running the tests (window-system checks run under a virtual X server; the
# packaging checks validate the metadata and build the Debian package; strace
# shows that nothing is read from disk).
QUORVIK_TEST_PACKAGES=(xvfb xauth x11-utils xdotool strace openbox
  desktop-file-utils appstream dpkg-dev file)
# The window-behaviour checks on the other desktops (scripts/desktops.sh):
# GNOME's, KDE's and Xfce's window managers on X11, and sway and weston
# natively on Wayland, driven by a virtual pointer built from source.
QUORVIK_DESKTOP_PACKAGES=(mutter kwin-x11 kwin-style-breeze xfwm4 dbus-daemon
  sway weston jq qt6-wayland libwayland-dev libwayland-bin make gcc imagemagick)
# The checks beyond the tests: valgrind (scripts/memcheck.sh) and clang's
# libFuzzer (scripts/fuzz.sh).
QUORVIK_CHECK_PACKAGES=(valgrind clang libclang-rt-14-dev)

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or install them with apt-get) first." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds into ./build (Release-with-debug-info unless told).
build_project() {
  cmake -S . -B build -G Ninja -DQUORVIK_WERROR=ON "$@" >/dev/null
  cmake --build build -j "$(nproc)"
}
