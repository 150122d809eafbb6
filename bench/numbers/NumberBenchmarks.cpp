// SPDX-License-Identifier: MIT
// Figures for the number module: huge multiplications against bare GMP, long divisions, huge
// sums, comparisons and negations beside one plain loop over the digits, and the small
// calculations a calculator makes all day.
#include "RandomDigits.h"
#include "number/Number.h"

#include <benchmark/benchmark.h>
#include <gmp.h>
#include <map>

namespace {

using qorvevm::number::apply;
using qorvevm::number::Operator;

struct Operands {
    std::string left;
    std::string right;
};

const Operands &operandsOf(std::size_t digits)
{
    static std::map<std::size_t, Operands> made;
    auto found = made.find(digits);
    if (found == made.end())
        found = made.emplace(digits, Operands { randomDigits(digits, 1), randomDigits(digits, 2) })
                    .first;
    return found->second;
}

void MultiplyThroughApply(benchmark::State &state)
{
    const Operands &operands = operandsOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(Operator::Multiply, operands.left, operands.right));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MultiplyThroughApply)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The yardstick: what GMP alone needs to read, multiply and write the same operands.
void MultiplyWithBareGmp(benchmark::State &state)
{
    const Operands &operands = operandsOf(static_cast<std::size_t>(state.range(0)));
    mpz_t left, right, product;
    mpz_inits(left, right, product, nullptr);
    std::string text(2 * operands.left.size() + 2, '\0');
    for (auto _ : state) {
        mpz_set_str(left, operands.left.c_str(), 10);
        mpz_set_str(right, operands.right.c_str(), 10);
        mpz_mul(product, left, right);
        benchmark::DoNotOptimize(mpz_get_str(text.data(), 10, product));
    }
    mpz_clears(left, right, product, nullptr);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MultiplyWithBareGmp)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void DivideLongByHalfAsLong(benchmark::State &state)
{
    const std::string dividend = randomDigits(100'000, 3);
    const std::string divisor = randomDigits(50'000, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(Operator::Divide, dividend, divisor));
}
BENCHMARK(DivideLongByHalfAsLong)->Unit(benchmark::kMillisecond);

// A dividend's power of ten far past a divisor of as many digits: the remainder reduces it once.
void RemainderOfPowerOfTenByLongDivisor(benchmark::State &state)
{
    const std::string divisor = randomDigits(static_cast<std::size_t>(state.range(0)), 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(Operator::Remainder, "1e1000000", divisor));
}
BENCHMARK(RemainderOfPowerOfTenByLongDivisor)
    ->RangeMultiplier(100)
    ->Range(100, 1'000'000)
    ->Unit(benchmark::kMillisecond);

// What "one pass over the digits" costs: a byte loop that looks at each of a million digits and
// stops at the first that is none, as any reading of a text must. The figures below are held to it.
void PlainLoopOverMillionDigits(benchmark::State &state)
{
    const std::string digits = randomDigits(1'000'000, 6);
    for (auto _ : state) {
        std::size_t length = 0;
        while (length < digits.size() && digits[length] >= '0' && digits[length] <= '9')
            ++length;
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(PlainLoopOverMillionDigits)->Unit(benchmark::kMillisecond);

// The one reading of the largest value a reference holds, past the digit bound: what sizing such
// an operand costs before the operation refuses it.
void ReadSixteenMebibytesOfDigits(benchmark::State &state)
{
    const std::string digits(16 * 1024 * 1024, '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(qorvevm::number::readNumber(digits));
}
BENCHMARK(ReadSixteenMebibytesOfDigits)->Unit(benchmark::kMillisecond);

// Equal up to the last digit, so nothing short of reading both texts to the end decides.
void CompareMillionDigitNumbers(benchmark::State &state)
{
    const std::string left = randomDigits(1'000'000, 6);
    std::string right = left;
    right.back() = right.back() == '9' ? '8' : '9';
    for (auto _ : state)
        benchmark::DoNotOptimize(qorvevm::number::compare(left, right));
}
BENCHMARK(CompareMillionDigitNumbers)->Unit(benchmark::kMillisecond);

// a == b of equal values: both read to the end.
void CompareEqualMillionDigitNumbers(benchmark::State &state)
{
    const std::string left = randomDigits(1'000'000, 6);
    const std::string right = left;
    for (auto _ : state)
        benchmark::DoNotOptimize(qorvevm::number::compare(left, right));
}
BENCHMARK(CompareEqualMillionDigitNumbers)->Unit(benchmark::kMillisecond);

// The sizes of the side-by-side comparison with Python's decimal (sums_beside_python.py),
// through the number interface alone.
void SumOfMillionAndHalfMillionDigits(benchmark::State &state, Operator op)
{
    const std::string left = randomDigits(1'000'000, 10);
    const std::string right = randomDigits(500'000, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(op, left, right));
}
BENCHMARK_CAPTURE(SumOfMillionAndHalfMillionDigits, Add, Operator::Add)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SumOfMillionAndHalfMillionDigits, Subtract, Operator::Subtract)
    ->Unit(benchmark::kMillisecond);

// The costliest sums the bounds allow, which the work meter must charge for: the most digits, and
// the widest alignment of exponents, each written out in full.
void SumAtTheBounds(benchmark::State &state, const char *left, const char *right)
{
    // "*" stands for two million random digits, led by a 1 so that the sum has no more.
    const auto operand = [](const char *text, unsigned seed) {
        if (text[0] != '*')
            return std::string(text);
        std::string digits = randomDigits(2'000'000, seed);
        digits.front() = '1';
        return digits;
    };
    const std::string leftText = operand(left, 12);
    const std::string rightText = operand(right, 13);
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(Operator::Add, leftText, rightText));
}
BENCHMARK_CAPTURE(SumAtTheBounds, TwoMillionDigitsEach, "*", "*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SumAtTheBounds, ExponentsApart, "1e999998", "1e-1000000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SumAtTheBounds, ExponentsApartNegative, "-1e999998", "1e-1000000")
    ->Unit(benchmark::kMillisecond);

// A point in the middle, so the answer is neither the text itself nor a copy of its digits.
void NegateMillionDigitNumber(benchmark::State &state)
{
    std::string text = randomDigits(1'000'000, 7);
    text.insert(text.size() / 2, 1, '.');
    for (auto _ : state)
        benchmark::DoNotOptimize(qorvevm::number::negate(text));
}
BENCHMARK(NegateMillionDigitNumber)->Unit(benchmark::kMillisecond);

void DivideMillionDigitsBy32Digits(benchmark::State &state)
{
    const std::string dividend = randomDigits(1'000'000, 8);
    const std::string divisor = randomDigits(32, 9);
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(Operator::Divide, dividend, divisor));
}
BENCHMARK(DivideMillionDigitsBy32Digits)->Unit(benchmark::kMillisecond);

void SmallCalculation(benchmark::State &state, Operator op, const char *left, const char *right)
{
    const std::string leftText = left;
    const std::string rightText = right;
    for (auto _ : state)
        benchmark::DoNotOptimize(apply(op, leftText, rightText));
}
BENCHMARK_CAPTURE(SmallCalculation, IntegerSum, Operator::Add, "12", "3");
BENCHMARK_CAPTURE(SmallCalculation, DecimalSum, Operator::Add, "-12.57", "3.2");
BENCHMARK_CAPTURE(SmallCalculation, DecimalProduct, Operator::Multiply, "1234.5", "-0.25");
BENCHMARK_CAPTURE(SmallCalculation, DecimalRemainder, Operator::Remainder, "7.5", "2");
BENCHMARK_CAPTURE(SmallCalculation, ExactQuotient, Operator::Divide, "1", "8");
BENCHMARK_CAPTURE(SmallCalculation, RoundedQuotient, Operator::Divide, "1", "3");
BENCHMARK_CAPTURE(SmallCalculation, ThirtyDigitSum, Operator::Add,
    "123456789012345678901234567890.5", "-98765432109876543210.25");
BENCHMARK_CAPTURE(SmallCalculation, ENotationSum, Operator::Add, "3.3333333333333333e+20", "7e-3");
BENCHMARK_CAPTURE(SmallCalculation, ENotationOperand, Operator::Multiply,
    "3.3333333333333333333333333333333e+49", "3");

void SmallComparison(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qorvevm::number::compare("12.5", "3"));
}
BENCHMARK(SmallComparison);

} // namespace
