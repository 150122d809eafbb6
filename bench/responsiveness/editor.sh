# SPDX-License-Identifier: MIT
# Sourced by the responsiveness scripts: drives Qorve Editor on an X display with xdotool, at
# the places its window's layout gives its controls.

# Client-area points of the controls (the layout's twips at 15 to the pixel, a little inside).
declare -A QORVE_EDITOR_AT=(
  [OptionNewReferenceStatement]="14 38"
  [OptionSynchronousStringEvaluationStatement]="398 38"
  [OptionAsynchronousStringEvaluationStatement]="398 62"
  [TextObject]="83 129"
  [TextParams]="113 193"
  [CommandEvaluate]="469 333"
)

# Starts the editor and waits for its window; sets EDITOR_PID and EDITOR_WINDOW.
editor_start() {
  "$1" >/dev/null 2>&1 &
  EDITOR_PID=$!
  EDITOR_WINDOW=$(xdotool search --sync --onlyvisible --pid "$EDITOR_PID" --name '^Qorve Editor$' | head -n 1)
  sleep 0.3 # the first paint
}

editor_click() {
  local at=${QORVE_EDITOR_AT[$1]}
  xdotool mousemove --window "$EDITOR_WINDOW" ${at% *} ${at#* } click 1
}

# Replaces a field's text with the one given.
editor_type() {
  editor_click "$1"
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 2 -- "$2"
}

# Waits until the editor shows this many windows (the message box is the second).
editor_wait_windows() {
  local count=$1 deadline=$((SECONDS + ${2:-30}))
  while [ "$(xdotool search --onlyvisible --pid "$EDITOR_PID" --name '^Qorve Editor$' 2>/dev/null | wc -l)" -ne "$count" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.01
  done
}

# Presses Evaluate, then OK in the box that it shows.
editor_evaluate_and_dismiss() {
  editor_click CommandEvaluate
  editor_wait_windows 2 || return 1
  xdotool key Return
  editor_wait_windows 1
}

editor_new_reference() {
  editor_click OptionNewReferenceStatement
  editor_type TextObject "$1"
  editor_evaluate_and_dismiss
}

# Milliseconds since the epoch.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
