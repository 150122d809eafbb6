#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times a + b and a - b of two random integers (default 1,000,000 and 500,000 digits) through
the engine plugin (build/bin/operation_times) and with Python's decimal module, on the same
texts in and out, in interleaved rounds; prints each round and the median ratio with its spread.

usage: sums_beside_python.py [--build DIR] [--rounds N] [--repetitions N] [--digits A B]
"""
import argparse
import decimal
import os
import random
import statistics
import subprocess
import tempfile
import time


def python_milliseconds(left, right, operation, repetitions):
    context = decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        a = context.create_decimal(left)
        b = context.create_decimal(right)
        answer = str(context.add(a, b) if operation == "add" else context.subtract(a, b))
        times.append((time.perf_counter() - start) * 1000)
        assert len(answer) > 1
    return statistics.median(times)


def random_digits(count, generator):
    return str(generator.randint(1, 9)) + "".join(generator.choices("0123456789", k=count - 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--digits", type=int, nargs=2, default=[1_000_000, 500_000])
    arguments = parser.parse_args()
    program = os.path.join(arguments.build, "bin", "operation_times")
    generator = random.Random(15)
    left = random_digits(arguments.digits[0], generator)
    right = random_digits(arguments.digits[1], generator)
    ratios = {"add": [], "subtract": []}
    with tempfile.TemporaryDirectory() as work:
        paths = [os.path.join(work, name) for name in ("left", "right")]
        for path, text in zip(paths, (left, right)):
            with open(path, "w") as file:
                file.write(text)
        print(f"{'round':>5} {'engine +':>10} {'python +':>10} {'engine -':>10} {'python -':>10}")
        for round_number in range(arguments.rounds):
            output = subprocess.run([program, str(arguments.repetitions), *paths, "+", "-"], check=True,
                                    capture_output=True, text=True).stdout.split()
            engine = {"add": float(output[1]), "subtract": float(output[3])}
            python = {op: python_milliseconds(left, right, op, arguments.repetitions)
                      for op in ratios}
            for op in ratios:
                ratios[op].append(engine[op] / python[op])
            print(f"{round_number:>5} {engine['add']:>8.2f}ms {python['add']:>8.2f}ms "
                  f"{engine['subtract']:>8.2f}ms {python['subtract']:>8.2f}ms")
    for op, values in ratios.items():
        print(f"{op}: engine / python median {statistics.median(values):.3f} "
              f"(from {min(values):.3f} to {max(values):.3f} over {len(values)} rounds)")


if __name__ == "__main__":
    main()
