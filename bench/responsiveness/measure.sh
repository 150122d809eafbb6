#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under Xvfb with a window manager: how long Qorve Editor takes to end after its close box is
# pressed (wmctrl, as the title bar's button does) while the engine is busy: during a long
# synchronous statement, while a long invoked one runs, and during a call waiting behind one;
# then how long answers of 1 MiB and 16 MiB take from Evaluate to their box shown, with the
# resident memory idle and with the box. Medians of N runs. Usage: measure.sh [BUILD] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-5}
editor=$build/bin/qorve-editor

if [ -z "${QORVE_UNDER_XVFB:-}" ]; then
  for tool in xvfb-run xdotool wmctrl openbox; do
    command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
  done
  QORVE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true' EXIT
sleep 0.5
source "$here/editor.sh"

# About two seconds of arithmetic: a 983,040-digit number squared eight times.
heavy="y := <999999999999999999999999999999>;"
for _ in $(seq 15); do heavy+=" y := y & y;"; done
for _ in $(seq 8); do heavy+=" y * y;"; done
heavy+=" <done>"

# 16 nines doubled this many times: 16 gives 1 MiB, 20 the largest value there is, 16 MiB.
doubled() {
  local program="a := <9999999999999999>;"
  for _ in $(seq "$1"); do program+=" a := a & a;"; done
  echo "$program a"
}

# "never" counts as longer than any time.
median() {
  sed 's/^never$/999999999/' | sort -n \
    | awk '{ v[NR] = $1 } END { m = v[int((NR + 1) / 2)]; print (m == 999999999 ? "never" : m) }'
}
resident_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Closes the window and prints the milliseconds until the process has ended, or "never" when
# it is still there after half a minute (a close that arrives while a box is up is ignored).
close_and_time_exit() {
  local started
  started=$(now_ms)
  wmctrl -c 'Qorve Editor'
  while kill -0 "$EDITOR_PID" 2>/dev/null; do
    if [ $(( $(now_ms) - started )) -gt 30000 ]; then
      kill "$EDITOR_PID"
      wait "$EDITOR_PID" 2>/dev/null || true
      echo never
      return
    fi
    sleep 0.005
  done
  wait "$EDITOR_PID" 2>/dev/null || true
  echo $(( $(now_ms) - started ))
}

# Leaves the editor with the heavy program typed, ready for Evaluate.
prepare_heavy() {
  editor_start "$editor"
  editor_new_reference y
  editor_click "$1"
  editor_type TextObject y
  editor_type TextParams "$heavy"
}

close_during_sync() {
  prepare_heavy OptionSynchronousStringEvaluationStatement
  editor_click CommandEvaluate
  sleep 0.5
  close_and_time_exit
}

close_while_queued() {
  prepare_heavy OptionAsynchronousStringEvaluationStatement
  editor_evaluate_and_dismiss
  sleep 0.2
  close_and_time_exit
}

close_during_call_behind_queued() {
  prepare_heavy OptionAsynchronousStringEvaluationStatement
  editor_evaluate_and_dismiss
  editor_click OptionSynchronousStringEvaluationStatement
  editor_type TextParams "<1>"
  editor_click CommandEvaluate
  sleep 0.5
  close_and_time_exit
}

# Prints: milliseconds from Evaluate to the box shown, idle MB, MB with the box shown.
long_answer() {
  editor_start "$editor"
  local idle started shown
  idle=$(resident_mb "$EDITOR_PID")
  editor_new_reference a
  editor_click OptionSynchronousStringEvaluationStatement
  editor_type TextObject a
  editor_type TextParams "$(doubled "$1")"
  started=$(now_ms)
  editor_click CommandEvaluate
  editor_wait_windows 2 60
  shown=$(( $(now_ms) - started ))
  sleep 0.3
  echo "$shown $idle $(resident_mb "$EDITOR_PID")"
  xdotool key Return
  editor_wait_windows 1
  close_and_time_exit >/dev/null
}

report() {
  local name=$1 results
  shift
  results=$(for _ in $(seq "$runs"); do "$@"; done)
  printf '%-52s %8s ms   (runs: %s)\n' "$name" "$(echo "$results" | median)" "$(echo $results)"
}

report "close to exit, during a long synchronous statement" close_during_sync
report "close to exit, while an invoked statement runs" close_while_queued
report "close to exit, during a call behind an invoked one" close_during_call_behind_queued
for doublings in 16 20; do
  results=$(for _ in $(seq "$runs"); do long_answer "$doublings"; done)
  printf '%2d MiB answer: Evaluate to box %s ms, resident %s MB idle, %s MB with the box (medians)\n' \
    $((1 << (doublings - 16))) \
    "$(echo "$results" | awk '{ print $1 }' | median)" \
    "$(echo "$results" | awk '{ print $2 }' | median)" \
    "$(echo "$results" | awk '{ print $3 }' | median)"
done
