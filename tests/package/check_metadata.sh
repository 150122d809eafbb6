#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_metadata.sh BUILD: each installed program has a desktop entry, AppStream metainfo, an
# icon and a manual page, all under one application id, and Debian's checkers accept them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
DESTDIR="$prefix" cmake --install "$build" --prefix /usr >/dev/null
usr=$prefix/usr
status=0
fail() { echo "$*"; status=1; }

# Any complaint counts, hints included: the checkers print nothing for a clean file.
quiet() {
  local output
  output=$("$@" 2>&1) || true
  [ -z "$output" ] || fail "$* says:"$'\n'"$output"
}

# What lintian runs: the warnings of man's formatter, with the page itself thrown away.
man_warnings() {
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}

desktop_key() { sed -n "s/^$2=//p" "$1"; }

check_program() {
  local program=$1 entry id
  entry=$(grep -l "^Exec=$program\( \|$\)" "$usr"/share/applications/*.desktop 2>/dev/null || true)
  [ -n "$entry" ] || { fail "$program: no desktop entry starts it"; return; }
  id=$(basename "$entry" .desktop)
  [[ $id =~ ^[a-z]+\.[a-z0-9]+(\.[A-Za-z0-9]+)+$ ]] || fail "$entry: not a reverse-DNS id"
  quiet desktop-file-validate "$entry"
  [ -n "$(desktop_key "$entry" Keywords)" ] || fail "$entry: no Keywords"
  [ "$(desktop_key "$entry" Icon)" = "$id" ] || fail "$entry: Icon is not $id"
  ls "$usr"/share/icons/hicolor/*/apps/"$id".* >/dev/null 2>&1 || fail "$id: no icon installed"

  local metainfo=$usr/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo: its id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
      || fail "$metainfo: does not launch $id.desktop"
    appstreamcli validate --no-net --no-color "$metainfo" >"$prefix/appstream.log" 2>&1 \
      || fail "appstreamcli rejects $metainfo:"$'\n'"$(cat "$prefix/appstream.log")"
  else
    fail "$id: no metainfo"
  fi

  local manual=$usr/share/man/man1/$program.1
  if [ -f "$manual" ]; then
    quiet man_warnings "$manual"
    lexgrog "$manual" >/dev/null || fail "$manual: lexgrog finds no NAME section"
  else
    fail "$program: no manual page"
  fi
}

programs=("$usr"/bin/*)
[ -e "${programs[0]}" ] || fail "nothing installed in bin"
for program in "${programs[@]}"; do
  check_program "$(basename "$program")"
done
exit $status
