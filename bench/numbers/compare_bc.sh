#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the multiplication of two random integers of 100,000 and 1,000,000 digits three ways:
# bc, bare GMP (gmp_multiply_baseline) and the engine's number interface (number_multiply_cli),
# checks that all three products agree, and prints the times and their ratios.
#
# usage: compare_bc.sh [--build DIR] [--skip-million-bc]
#   --build DIR         the build folder holding bin/ (default: build)
#   --skip-million-bc   leave out bc at 1,000,000 digits, which takes about half a minute
set -euo pipefail

build=build
skip_million_bc=false
while [[ $# -gt 0 ]]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --skip-million-bc) skip_million_bc=true; shift ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

baseline="$build/bin/gmp_multiply_baseline"
engine="$build/bin/number_multiply_cli"
for program in "$baseline" "$engine"; do
    [[ -x "$program" ]] || { echo "missing $program: build the benchmarks first" >&2; exit 2; }
done
command -v bc >/dev/null || { echo "bc is missing (Debian package bc)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A random integer of exactly $1 digits, without a leading zero.
random_digits() {
    local count=$1
    printf '%s' $((RANDOM % 9 + 1))
    # tr ends on a broken pipe once head has its digits: that is the normal end here.
    LC_ALL=C tr -dc '0-9' </dev/urandom | head -c $((count - 1)) || true
}

# Runs the command with its output to $1, and prints the seconds it took.
seconds_for() {
    local output=$1; shift
    local start end
    start=$(date +%s%N)
    "$@" >"$output"
    end=$(date +%s%N)
    awk -v nanoseconds=$((end - start)) 'BEGIN { printf "%.3f", nanoseconds / 1e9 }'
}

run_bc() {
    BC_LINE_LENGTH=0 bc -q <"$work/expression.bc"
}

# top / bottom as "1.23x", or "-" when either time was not taken.
ratio() {
    [[ $1 == - || $2 == - ]] && { printf -- '-'; return; }
    awk -v top="$1" -v bottom="$2" 'BEGIN { if (bottom > 0) printf "%.2fx", top / bottom; else printf "-" }'
}

# Seconds as "1.234s", or "skipped".
shown() {
    [[ $1 == - ]] && { printf 'skipped'; return; }
    printf '%ss' "$1"
}

printf '%10s  %9s  %9s  %9s  %13s  %11s\n' digits bc gmp engine engine/gmp bc/engine
for digits in 100000 1000000; do
    random_digits "$digits" >"$work/left"
    random_digits "$digits" >"$work/right"
    printf '%s*%s\n' "$(<"$work/left")" "$(<"$work/right")" >"$work/expression.bc"

    gmp_time=$(seconds_for "$work/gmp.out" "$baseline" "$work/left" "$work/right")
    engine_time=$(seconds_for "$work/engine.out" "$engine" "$work/left" "$work/right")
    cmp -s "$work/gmp.out" "$work/engine.out" || { echo "the engine's product differs from GMP's at $digits digits" >&2; exit 1; }

    bc_time=-
    if [[ $digits -lt 1000000 || $skip_million_bc == false ]]; then
        bc_time=$(seconds_for "$work/bc.out" run_bc)
        cmp -s "$work/bc.out" "$work/engine.out" || { echo "the engine's product differs from bc's at $digits digits" >&2; exit 1; }
    fi

    printf '%10s  %9s  %9s  %9s  %13s  %11s\n' "$digits" "$(shown "$bc_time")" "$(shown "$gmp_time")" \
        "$(shown "$engine_time")" "$(ratio "$engine_time" "$gmp_time")" "$(ratio "$bc_time" "$engine_time")"
done
