// SPDX-License-Identifier: MIT
// The number members of one operand on a 2,000,000-digit number, beside one plain pass over its
// text, which each should stay within three times of; and powers at the digit bound: one just
// within it, one just past it, which is refused before any work.
#include "Failure.h"
#include "RandomDigits.h"
#include "number/Number.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace qorvevm::number;

// Negative, with a million digits on either side of the point, so every member has work to do.
const std::string &wideNumber()
{
    static const std::string text
        = "-" + randomDigits(1'000'000, 11) + "." + randomDigits(1'000'000, 12);
    return text;
}

// What any reading of the text costs at least: each byte looked at once.
void OnePassOverTheText(benchmark::State &state)
{
    const std::string &text = wideNumber();
    for (auto _ : state) {
        std::size_t digits = 0;
        for (const char character : text)
            digits += character >= '0' && character <= '9' ? 1 : 0;
        benchmark::DoNotOptimize(digits);
    }
}
BENCHMARK(OnePassOverTheText)->Unit(benchmark::kMillisecond);

template <typename Member> void OfTheWideNumber(benchmark::State &state, Member member)
{
    const std::string &text = wideNumber();
    for (auto _ : state)
        benchmark::DoNotOptimize(member(text));
}
BENCHMARK_CAPTURE(OfTheWideNumber, abs, [](const std::string &text) {
    return absolute(text);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, sign, [](const std::string &text) {
    return sign(text);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, sqrt, [](const std::string &text) {
    return squareRoot(text.substr(1));
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, round_to_3_places, [](const std::string &text) {
    return roundToPlaces(text, Rounding::HalfEven, 3);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, floor, [](const std::string &text) {
    return roundToPlaces(text, Rounding::Floor, 0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, ceil_to_thousands, [](const std::string &text) {
    return roundToPlaces(text, Rounding::Ceiling, -3);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfTheWideNumber, trunc_to_999999_places, [](const std::string &text) {
    return roundToPlaces(text, Rounding::Truncate, 999'999);
})->Unit(benchmark::kMillisecond);

// 1000 digits to the 1999th: about 1,998,000 digits, within the digit bound.
void PowerNearTheDigitBound(benchmark::State &state)
{
    const std::string base = randomDigits(1000, 13);
    for (auto _ : state)
        benchmark::DoNotOptimize(power(base, "1999"));
}
BENCHMARK(PowerNearTheDigitBound)->Unit(benchmark::kMillisecond);

// To the 2002nd: past the bound, refused from the base's leading digits.
void PowerPastTheDigitBound(benchmark::State &state)
{
    const std::string base = randomDigits(1000, 13);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(power(base, "2002"));
        } catch (const qorvevm::Failure &failure) {
            benchmark::DoNotOptimize(failure.message());
        }
    }
}
BENCHMARK(PowerPastTheDigitBound)->Unit(benchmark::kMicrosecond);

} // namespace
