#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times a * b, a / b, a % b and a + b through the engine plugin's member calls and in Python's
# decimal module on the same texts (a of n and b of n/2 random digits, n = 10,000, 100,000 and
# 1,000,000), texts in and text out, in interleaved rounds; optionally also through a second
# build (the engine as it was) in the same rounds. Prints each one's median over the rounds and
# the median, lowest and highest of the per-round ratios.
#
# usage: compare_decimal.sh [--build DIR] [--before DIR] [--rounds N] [--runs N]
#   --build DIR    the build folder holding bin/operation_times and the plugin (default: build)
#   --before DIR   another build folder with bin/operation_times beside its plugin, to compare
#   --rounds N     interleaved rounds (default 7); --runs N: calls a round, its median taken (3)
set -euo pipefail

build=build
before=
rounds=7
runs=3
while [[ $# -gt 0 ]]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --before) before="$2"; shift 2 ;;
        --rounds) rounds="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

here=$(cd "$(dirname "$0")" && pwd)
for program in "$build/bin/operation_times" ${before:+"$before/bin/operation_times"}; do
    [[ -x "$program" ]] || { echo "missing $program: build operation_times first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PYTHON'
import random, sys
random.seed(18)
def digits(count):
    return str(random.randint(1, 9)) + ''.join(random.choices('0123456789', k=count - 1))
for n in (10_000, 100_000, 1_000_000):
    for name, count in (('a', n), ('b', n // 2)):
        with open(f'{sys.argv[1]}/{name}{n}', 'w') as out:
            out.write(digits(count))
PYTHON

operators=('*' '/' '%' '+')
# Each line of $work/times: who digits operator milliseconds.
for round in $(seq "$rounds"); do
    for n in 10000 100000 1000000; do
        operands=("$work/a$n" "$work/b$n")
        "$build/bin/operation_times" "$runs" "${operands[@]}" "${operators[@]}" | sed "s/^/engine $n /"
        python3 "$here/decimal_times.py" "$runs" "${operands[@]}" "${operators[@]}" | sed "s/^/python $n /"
        if [[ -n $before ]]; then
            "$before/bin/operation_times" "$runs" "${operands[@]}" "${operators[@]}" | sed "s/^/before $n /"
        fi
    done >>"$work/times"
    echo "round $round of $rounds" >&2
done

python3 - "$work/times" "$rounds" <<'PYTHON'
import collections, statistics, sys
times = collections.defaultdict(list)
for line in open(sys.argv[1]):
    who, n, op, ms = line.split()
    times[who, int(n), op].append(float(ms))
def ratios(top, bottom, n, op):
    return [t / b for t, b in zip(times[top, n, op], times[bottom, n, op])]
def spread(values):
    return f"{statistics.median(values):.2f} ({min(values):.2f}-{max(values):.2f})"
who = sorted({key[0] for key in times})
header = f"{'digits':>9} {'op':>2} " + ''.join(f"{name + ' ms':>12}" for name in who)
header += f"  {'engine/python':>20}"
header += f"  {'engine/before':>20}" if 'before' in who else ''
print(header)
for n, op in sorted({(key[1], key[2]) for key in times}):
    line = f"{n:>9} {op:>2} " + ''.join(f"{statistics.median(times[name, n, op]):>12.3f}" for name in who)
    line += f"  {spread(ratios('engine', 'python', n, op)):>20}"
    if 'before' in who:
        line += f"  {spread(ratios('engine', 'before', n, op)):>20}"
    print(line)
print(f"medians over {sys.argv[2]} interleaved rounds; ratios per round: median (lowest-highest)")
PYTHON
