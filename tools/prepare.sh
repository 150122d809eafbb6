# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: installs what this machine lacks, then configures and builds
# build/ incrementally. Debian packages only.

QORVE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QORVE_BUILD=${QORVE_BUILD:-$QORVE_ROOT/build}

# The package names in the given fields of a Debian control file (debian/control), without
# versions, architectures, build profiles or substitution variables; the first of alternatives.
qorve_control_packages() {
  local control=$1
  shift
  awk -v wanted=" $* " '
    /^#/ { next }
    /^[^ \t]/ { field = $0; sub(/:.*/, "", field); sub(/^[^:]*:/, "") }
    index(wanted, " " field " ") { print }' "$control" \
    | tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' \
    | awk 'NF && $1 !~ /^\$/ { print ($1 == "debhelper-compat" ? "debhelper" : $1) }' | sort -u
}

# To build (the package's build dependencies, and the benchmarks' and the xcb probe's), and to
# run what was built (the package's run-time dependencies).
QORVE_PACKAGES=(
  g++ libbenchmark-dev libxcb1-dev
  $(qorve_control_packages "$QORVE_ROOT/debian/control" Build-Depends Depends | grep -vx debhelper)
)
# What ./test needs beyond that: the desktop, AppStream and man checkers.
QORVE_TEST_PACKAGES=(desktop-file-utils appstream man-db)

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
