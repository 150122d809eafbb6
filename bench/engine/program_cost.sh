#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs program_cost_probe in fresh processes and prints each run, then the median and the spread
# of the time and of the peak memory per statement.  Usage: program_cost.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}
results=$(for _ in $(seq "$runs"); do "$build/bin/program_cost_probe"; done)
echo "$results"
for column in 1 3; do
  echo "$results" | awk -v c=$column '{ print $c }' | sort -n | awk -v unit="$([ $column = 1 ] && echo ns || echo bytes)" '
    { v[NR] = $1 } END { printf "median %s %s, spread %s to %s\n", v[int((NR + 1) / 2)], unit, v[1], v[NR] }'
done
