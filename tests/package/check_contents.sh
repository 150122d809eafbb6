#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_contents.sh BUILD DEB: the Debian package holds exactly what BUILD (the package's own
# build folder) installs under /usr, in the form Debian wants it, owned by root.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: check_contents.sh BUILD DEB" >&2; exit 2; }
build=$1 deb=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/tree" cmake --install "$build" --prefix /usr >/dev/null

# Debian's form of an install tree: compressed manual pages, the licence in the copyright file
# beside the changelog, documents compressed as dh_compress sees fit (so their .gz is left out
# of both lists).
no_doc_gz() { sed 's|^\(\./usr/share/doc/qorve/.*\)\.gz$|\1|'; }
(cd "$work/tree" && find . -mindepth 1 \( -type f -o -type l \) -printf '%p\n') \
  | sed -e 's|^\(\./usr/share/man/.*\.[0-9]\)$|\1.gz|' -e '\|^\./usr/share/doc/qorve/LICENSE$|d' \
  > "$work/expected"
printf '%s\n' ./usr/share/doc/qorve/copyright ./usr/share/doc/qorve/changelog >> "$work/expected"
dpkg-deb -c "$deb" > "$work/listing"
awk '$1 !~ /^d/ { print $6 }' "$work/listing" > "$work/packaged"

status=0
if ! diff <(no_doc_gz <"$work/expected" | sort) <(no_doc_gz <"$work/packaged" | sort) \
    > "$work/difference"; then
  echo "the package's files differ from the install tree's (< installed only, > packaged only):"
  cat "$work/difference"
  status=1
fi
# Programs executable, everything else plainly readable, nothing writable but by root.
awk '$2 != "root/root" { print "not owned by root: " $6; bad = 1 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "folder mode " $1 ": " $6; bad = 1 }
     $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "program mode " $1 ": " $6; bad = 1 }
     $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "file mode " $1 ": " $6; bad = 1 }
     END { exit bad }' "$work/listing" || status=1

# dpkg-shlibdeps found the libraries, and the run-time packages are all there.
depends=$(dpkg-deb -f "$deb" Depends)
source "$root/tools/prepare.sh"
for package in libc6 libqt6widgets6 libgmp10 \
    $(qorve_control_packages "$root/debian/control" Depends); do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package: $depends"; status=1; }
done
exit $status
