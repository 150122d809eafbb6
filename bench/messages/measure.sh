#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The message box with answers of 1 M characters and of 16 MiB, under Xvfb: the median time from
# the call to the box painted, and the resident memory idle, with the prompt, shown and at the
# peak since the prompt was built. Usage: measure.sh [BUILD] [RUNS]
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../../build}" && pwd)
runs=${2:-11}

if [ -z "${QORVE_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian xvfb)"; exit 1; }
  QORVE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-12s %10s %10s %12s %10s %10s\n' characters "shown (ms)" "idle (MB)" "prompt (MB)" \
  "shown (MB)" "peak (MB)"
for length in 1000000 16777218; do
  results=$(for _ in $(seq "$runs"); do "$build/bin/qorve_message_probe" "$length" 2>/dev/null; done)
  column() { echo "$results" | awk -v c="$1" '{ print $c }' | median; }
  printf '%-12s %10s %10s %12s %10s %10s\n' "$length" "$(column 2)" "$(column 3)" "$(column 4)" \
    "$(column 5)" "$(column 6)"
done
