#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks that the installed tree is complete and
# that a program started from its bin folder finds the engine there, not in the build tree, and
# what a user reads when it cannot start.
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

# Without a display each program says so in one line and how to start it, instead of Qt's abort.
for program in qorve-editor qorve-calculator; do
  status=0
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" 2>&1) \
    || status=$?
  [ "$status" -eq 1 ] || { echo "$program without a display: exit $status, not 1: $message"; exit 1; }
  [ "$(wc -l <<<"$message")" -eq 1 ] && [[ $message == *"xvfb-run -a $program"* ]] \
    || { echo "$program without a display said: $message"; exit 1; }
done

# With the engine gone, the message names its file and the one folder searched (never bin,
# which for /usr holds thousands of files), says what to do, and ends with the class id.
rm "$prefix"/lib/qorve/*qorvevm*
status=0
message=$("$prefix/bin/$(basename "$probe")" 2>&1) || status=$?
echo "$message"
[ "$status" -ne 0 ] || { echo "the probe found an engine that was removed"; exit 1; }
for part in libqorvevm.so "$prefix/lib/qorve" "Reinstalling the package qorve"; do
  [[ $message == *"$part"* ]] || { echo "the message lacks \"$part\""; exit 1; }
done
[[ $message =~ class\ id\ \{[0-9a-f-]+\}\.$ ]] || { echo "the message does not end with the class id"; exit 1; }
[[ $message != *"$prefix/bin"* ]] || { echo "the program's own folder was searched"; exit 1; }
