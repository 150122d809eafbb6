#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/package.sh [OUTPUT]: builds the Debian source package from the working tree (its build
# folders left out) into OUTPUT (default build-package/), then the binary packages from that
# source package in OUTPUT/binary/, as a distribution would. Prints the paths of the .dsc, the
# source .changes and the binary .changes, one a line.
#   --binary DSC DIR  only build DSC's binary packages, unpacked in DIR; prints the .changes
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"

usage() { echo "usage: tools/package.sh [OUTPUT] | tools/package.sh --binary DSC DIR" >&2; exit 2; }

install_build_dependencies() {
  qorve_install_missing dpkg-dev debhelper \
    $(qorve_control_packages "$QORVE_ROOT/debian/control" Build-Depends) >&2
}

# The binary packages land beside the unpacked source, in DIR.
build_binary() {
  local dsc=$1 dir=$2 source version
  source=$(sed -n 's/^Source: //p' "$dsc")
  version=$(sed -n 's/^Version: //p' "$dsc")
  rm -rf "$dir" && mkdir -p "$dir"
  dpkg-source -x "$dsc" "$dir/$source-$version" >&2
  (cd "$dir/$source-$version" && dpkg-buildpackage -us -uc -b -j"${QORVE_JOBS:-$(nproc)}") >&2
  ls "$dir/${source}_${version}_"*.changes
}

build_source() {
  local output=$1 version tree
  version=$(dpkg-parsechangelog -l "$QORVE_ROOT/debian/changelog" -S Version)
  rm -rf "$output" && mkdir -p "$output"
  tree=$output/qorve-$version
  mkdir "$tree"
  tar -C "$QORVE_ROOT" --exclude=./.git --exclude='./build' --exclude='./build-*' \
    --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
  (cd "$tree" && dpkg-buildpackage -us -uc -S) >&2
  rm -rf "$tree"
  ls "$output/qorve_$version.dsc" "$output/qorve_${version}_source.changes"
}

install_build_dependencies
case "${1:-}" in
  --binary) [ $# -eq 3 ] || usage; build_binary "$(realpath "$2")" "$(realpath -m "$3")" ;;
  -*) usage ;;
  *)
    [ $# -le 1 ] || usage
    output=$(realpath -m "${1:-$QORVE_ROOT/build-package}")
    build_source "$output"
    build_binary "$output/qorve_$(dpkg-parsechangelog -l "$QORVE_ROOT/debian/changelog" -S Version).dsc" \
      "$output/binary"
    ;;
esac
