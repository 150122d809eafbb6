#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/package.sh: builds the Debian package qorve_VERSION_ARCH.deb into build-package/ and
# prints its path.
#   --from BUILD  pack an existing build instead: the tests' quick look at the package's files
#   --output DIR  where the .deb goes (default: the build folder)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"

usage() { echo "usage: tools/package.sh [--from BUILD] [--output DIR]" >&2; exit 2; }
from='' output=''
while [ $# -gt 0 ]; do
  case "$1" in
    --from) [ $# -ge 2 ] || usage; from=$(realpath -m "$2"); shift 2 ;;
    --output) [ $# -ge 2 ] || usage; output=$(realpath -m "$2"); shift 2 ;;
    *) usage ;;
  esac
done
cd "$QORVE_ROOT"

# Debian's own compiler and linker flags (hardening included); /usr/lib/qorve for the engine.
build_for_debian() {
  local build=$1
  if [ ! -f "$build/CMakeCache.txt" ]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
        -DQORVE_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib
  fi
  cmake --build "$build" --parallel "$(nproc)"
}

project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# A paragraph's continuation lines in a Debian control-style file.
as_continuation() { sed -e 's/^[[:space:]]*$/./' -e 's/^/ /'; }

write_copyright() {
  grep -v '^#' packaging/copyright.in
  printf '\nLicense: MIT\n'
  sed -n '/^Permission is hereby granted/,$p' LICENSE | as_continuation
  printf '\nLicense: OFL-1.1\n'
  sed -n '/^PREAMBLE/,$p' calculator/fonts/OFL.txt | as_continuation
}

# What the Debian tools would do: licences into the copyright file, the changelog and the
# manual pages compressed, binaries stripped, and only root-owned, plainly readable files.
debianize() {
  local root=$1 doc=$1/usr/share/doc/qorve file
  rm -rf "$doc" && mkdir -p "$doc"
  write_copyright > "$doc/copyright"
  gzip -9n -c packaging/changelog > "$doc/changelog.gz"
  find "$root/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
  while IFS= read -r -d '' file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' ')" = 7f454c46 ] || continue
    case "$file" in
      *.so) strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file" ;;
      *) strip --remove-section=.comment --remove-section=.note "$file" ;;
    esac
  done < <(find "$root" -type f -print0)
  find "$root" -type d -exec chmod 0755 {} +
  find "$root" -type f -exec chmod 0644 {} +
  chmod 0755 "$root"/usr/bin/*
}

joined() { paste -sd, - | sed 's/,/, /g'; }

# The shared libraries' packages, found by dpkg-shlibdeps, then packaging/depends.
depends() {
  local work=$1 elves shlibs
  elves=$(cd "$work" && find debian/qorve -type f \( -path '*/bin/*' -o -name '*.so' \))
  shlibs=$(cd "$work" && dpkg-shlibdeps -O $elves)
  { sed -n 's/^shlibs:Depends=//p' <<<"$shlibs" | tr ',' '\n' | sed 's/^ *//'
    qorve_package_list packaging/depends; } | joined
}

write_control() {
  local work=$1 version=$2 arch=$3 root=$1/debian/qorve
  local size depends recommends
  size=$(du -sk --apparent-size --exclude=DEBIAN "$root" | cut -f1)
  depends=$(depends "$work")
  recommends=$(qorve_package_list packaging/recommends | joined)
  grep -v '^#' packaging/control.in \
    | sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@INSTALLED_SIZE@|$size|" \
          -e "s|@DEPENDS@|$depends|" -e "s|@RECOMMENDS@|$recommends|"
}

main() {
  # Only the package's path goes to standard output.
  qorve_install_missing "${QORVE_PACKAGES[@]}" dpkg-dev >&2 || exit 1
  local build=${from:-build-package}
  [ -n "$from" ] || build_for_debian "$build" >&2
  output=${output:-$build}
  local version changelog_version arch
  version=$(project_version "$build")
  changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
  if [ "$version" != "$changelog_version" ]; then
    echo "packaging/changelog's newest entry is $changelog_version; the project is $version" >&2
    exit 1
  fi
  arch=$(dpkg --print-architecture)

  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/debian/qorve/DEBIAN"
  printf 'Source: qorve\n\nPackage: qorve\nArchitecture: any\n' > "$work/debian/control"
  DESTDIR="$work/debian/qorve" cmake --install "$build" --prefix /usr >/dev/null
  debianize "$work/debian/qorve"
  (cd "$work/debian/qorve" && find usr -type f -print0 | sort -z | xargs -0 md5sum) \
    > "$work/debian/qorve/DEBIAN/md5sums"
  write_control "$work" "$version" "$arch" > "$work/debian/qorve/DEBIAN/control"
  chmod 0644 "$work/debian/qorve/DEBIAN/"*
  mkdir -p "$output"
  dpkg-deb --root-owner-group -Zxz --build "$work/debian/qorve" \
    "$output/qorve_${version}_${arch}.deb" >/dev/null
  echo "$output/qorve_${version}_${arch}.deb"
}

main
