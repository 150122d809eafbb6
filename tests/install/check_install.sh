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
ls "$prefix"/lib/qorve/*qorvevm* >/dev/null 2>&1 || { echo "missing: the engine plugin in lib/qorve"; exit 1; }

cp "$probe" "$prefix/bin/"
output=$("$prefix/bin/$(basename "$probe")")
echo "$output"
[ "$(echo "$output" | tail -n 1)" = "<15>" ] || { echo "the installed engine answered: $output"; exit 1; }
