# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: installs what this machine lacks, then configures and builds
# build/ incrementally. Debian packages only.

QORVE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QORVE_BUILD=${QORVE_BUILD:-$QORVE_ROOT/build}

QORVE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgmp-dev libgtest-dev libbenchmark-dev
  fonts-dseg fonts-liberation2 libqt6svg6 libxcb1-dev
)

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
