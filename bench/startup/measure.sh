#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (exec to window mapped) and idle resident memory of both programs, each beside a
# bare Qt dialog of its window's size, under Xvfb. Runs are interleaved, each round in a rotated
# order, so that a busy moment hits all four alike; the figures are medians over the rounds, and
# the ratio is the median of each round's program over its dialog.
# Usage: measure.sh [BUILD] [RUNS] [PROGRAMS]: PROGRAMS is the folder of the two programs timed
# (default BUILD/bin; /usr/bin for the installed ones), the probe and the dialog are BUILD's.
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../../build}" && pwd)
runs=${2:-21}
bin=$build/bin
programs=$(cd "${3:-$bin}" && pwd)

if [ -z "${QORVE_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian xvfb)"; exit 1; }
  QORVE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" "$programs"
fi

# A session has its runtime folder; without one Qt warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
results=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT

names=(editor editor-dialog calculator calculator-dialog)
commands=("$programs/qorve-editor" "$bin/qorve_minimal_window 602 354"
          "$programs/qorve-calculator" "$bin/qorve_minimal_window 209 209")
for round in $(seq "$runs"); do
  for step in 0 1 2 3; do
    i=$(( (round + step) % 4 ))
    # shellcheck disable=SC2086 # the dialog's size is two words
    echo "$round ${names[$i]} $("$bin/qorve_startup_probe" ${commands[$i]})" >>"$results"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column_of() { awk -v n="$1" -v c="$2" '$2 == n { print $c }' "$results"; }
ratios() {
  awk -v p="$1" -v d="$2" '$2 == p { a[$1] = $3 } $2 == d { b[$1] = $3 }
    END { for (r in a) if (r in b) print a[r] / b[r] }' "$results"
}

printf '%-18s %14s %14s %18s\n' window "start-up (ms)" "idle RSS (MB)" "× its bare dialog"
for name in "${names[@]}"; do
  ms=$(column_of "$name" 3 | median)
  kb=$(column_of "$name" 4 | median)
  ratio=-
  case $name in *-dialog) ;; *) ratio=$(ratios "$name" "$name-dialog" | median) ;; esac
  awk -v n="$name" -v ms="$ms" -v kb="$kb" -v r="$ratio" \
    'BEGIN { printf "%-18s %14s %14.1f %18s\n", n, ms, kb / 1024, (r == "-" ? r : sprintf("%.2f", r)) }'
done
