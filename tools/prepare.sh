# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: installs what this machine lacks, then configures and builds
# build/ incrementally. Debian packages only.

QORVE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QORVE_BUILD=${QORVE_BUILD:-$QORVE_ROOT/build}

# The first word of each line that is not a comment: packaging/depends and the like.
qorve_package_list() {
  awk '!/^#/ && NF { print $1 }' "$1"
}

# To build, and to run what was built (packaging/depends: what the programs load at run time).
QORVE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgmp-dev libgtest-dev libbenchmark-dev
  fonts-dseg libxcb1-dev librsvg2-bin
  $(qorve_package_list "$QORVE_ROOT/packaging/depends")
)
# What ./test needs beyond that: the package's tools and the desktop, AppStream and man checkers.
QORVE_TEST_PACKAGES=(dpkg-dev desktop-file-utils appstream man-db)

qorve_install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

qorve_build() {
  qorve_install_missing "${QORVE_PACKAGES[@]}" || return 1
  if [ ! -f "$QORVE_BUILD/CMakeCache.txt" ]; then
    cmake -S "$QORVE_ROOT" -B "$QORVE_BUILD" -G Ninja "$@" || return 1
  fi
  cmake --build "$QORVE_BUILD" --parallel "$(nproc)"
}
