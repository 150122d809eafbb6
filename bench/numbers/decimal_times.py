#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times Python's decimal module on two operands read from files, texts in and text out, as the
engine's member calls are timed by operation_times: prints "op milliseconds" per operator, the
median of the runs. Products, sums and remainders are exact (the context holds every digit);
quotients are rounded half to even to 32 significant digits, as the engine rounds them."""
import decimal
import statistics
import sys
import time

EXACT = decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)
QUOTIENT = decimal.Context(prec=32, rounding=decimal.ROUND_HALF_EVEN,
                           Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)
OPERATIONS = {
    '*': lambda left, right: EXACT.multiply(left, right),
    '+': lambda left, right: EXACT.add(left, right),
    '-': lambda left, right: EXACT.subtract(left, right),
    '%': lambda left, right: EXACT.remainder(left, right),
    '/': lambda left, right: QUOTIENT.divide(left, right),
}


def milliseconds(operation, left_text, right_text, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        answer = operation(EXACT.create_decimal(left_text), EXACT.create_decimal(right_text))
        str(answer)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    if len(sys.argv) < 5:
        sys.exit(f"usage: {sys.argv[0]} RUNS LEFT-FILE RIGHT-FILE OPERATOR...")
    runs = max(1, int(sys.argv[1]))
    with open(sys.argv[2]) as left_file, open(sys.argv[3]) as right_file:
        left, right = left_file.read().strip(), right_file.read().strip()
    for symbol in sys.argv[4:]:
        print(f"{symbol} {milliseconds(OPERATIONS[symbol], left, right, runs):.4f}")


main()
