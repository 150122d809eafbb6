#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_reproducible.sh FIRST.changes SECOND.changes: two builds of one source package, made in
# different folders, gave byte-identical binary packages, and none holds its build folder's path.
# On a difference, names the files that differ inside the packages.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: check_reproducible.sh FIRST.changes SECOND.changes" >&2; exit 2; }
first=$(dirname "$(realpath "$1")") second=$(dirname "$(realpath "$2")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The binary packages a .changes lists: the lines of its Files field that name a .deb or .ddeb.
packages_of() { awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files && $5 ~ /\.d?deb$/ { print $5 }' "$1"; }

# The folder a build ran in: the unpacked source tree beside its packages.
build_path_of() { find "$1" -mindepth 1 -maxdepth 1 -type d | head -n 1; }

status=0
mapfile -t packages < <(packages_of "$1")
[ ${#packages[@]} -gt 0 ] || { echo "$1 lists no binary packages"; exit 1; }
for package in "${packages[@]}"; do
  if ! cmp -s "$first/$package" "$second/$package"; then
    echo "$package differs between $first and $second:"
    dpkg-deb -R "$first/$package" "$work/first"
    dpkg-deb -R "$second/$package" "$work/second"
    diff -rq "$work/first" "$work/second" | sed 's/^/  /' || true
    rm -rf "$work/first" "$work/second"
    status=1
  fi
  for build in "$first" "$second"; do
    path=$(build_path_of "$build")
    [ -n "$path" ] || continue
    rm -rf "$work/tree" && dpkg-deb -x "$build/$package" "$work/tree"
    if grep -rlF "$path" "$work/tree" >"$work/found"; then
      echo "$package from $build holds its build path $path in:"
      sed "s|^$work/tree|  |" "$work/found"
      status=1
    fi
  done
done
[ $status -ne 0 ] || echo "identical: ${packages[*]}"
exit $status
