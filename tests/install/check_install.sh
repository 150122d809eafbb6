#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks that the installed tree is complete and
# that a program started from its bin folder finds the engine there, not in the build tree.
set -euo pipefail
build=$1 probe=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/qorve-editor bin/qorve-calculator; do
  [ -x "$prefix/$file" ] || { echo "missing or not executable: $file"; exit 1; }
done
for file in share/applications/org.qorve.Editor.desktop \
            share/applications/org.qorve.Calculator.desktop \
            share/icons/hicolor/scalable/apps/org.qorve.Editor.svg \
            share/icons/hicolor/scalable/apps/org.qorve.Calculator.svg; do
  [ -f "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
# The PNG sizes of the menus and docks that read no SVG, each a PNG of its own size.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for id in org.qorve.Editor org.qorve.Calculator; do
  for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || { echo "missing: ${png#"$prefix"/}"; exit 1; }
    [ "$(png_size "$png")" = "${size}x${size}" ] \
      || { echo "${png#"$prefix"/} is $(png_size "$png") pixels"; exit 1; }
  done
done
ls "$prefix"/lib/qorve/*qorvevm* >/dev/null 2>&1 || { echo "missing: the engine plugin in lib/qorve"; exit 1; }

cp "$probe" "$prefix/bin/"
output=$("$prefix/bin/$(basename "$probe")")
echo "$output"
[ "$(echo "$output" | tail -n 1)" = "<15>" ] || { echo "the installed engine answered: $output"; exit 1; }
