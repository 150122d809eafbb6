#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (exec to window mapped, median of N runs) and idle resident memory of both
# programs and of a minimal Qt Widgets program, under Xvfb. Usage: measure.sh [BUILD] [RUNS]
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../../build}" && pwd)
runs=${2:-21}
bin=$build/bin

if [ -z "${QORVE_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian xvfb)"; exit 1; }
  QORVE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-22s %14s %14s\n' program "start-up (ms)" "idle RSS (MB)"
for program in qorve-editor qorve-calculator qorve_minimal_window; do
  results=$(for _ in $(seq "$runs"); do "$bin/qorve_startup_probe" "$bin/$program"; done)
  ms=$(echo "$results" | awk '{ print $1 }' | median)
  kb=$(echo "$results" | awk '{ print $2 }' | median)
  awk -v p="$program" -v ms="$ms" -v kb="$kb" 'BEGIN { printf "%-22s %14s %14.1f\n", p, ms, kb / 1024 }'
done
