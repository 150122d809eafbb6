// SPDX-License-Identifier: MIT
// Whole powers of number texts. The size of the result is known from the base's leading digits
// and the exponent before any work, so a power past a bound is refused at once.
#include "Number.h"

#include "Bounds.h"
#include "DecimalFormat.h"
#include "Failure.h"
#include "Failures.h"
#include "Quotient.h"
#include "SignificantDigits.h"

#include <algorithm>
#include <cmath>

namespace qorvevm::number {

namespace {

// An exponent this large makes a result past the digit bound from any base but 0, 1 and -1:
// 2 ^ 7,000,000 has 2.1 million digits, and 10 ^ ±7,000,000 seven million.
constexpr std::int64_t largestExponent = 7'000'000;

struct WholeExponent {
    std::int64_t magnitude = 0; // at most largestExponent + 1: larger ones are past every bound
    bool negative = false;
    bool odd = false;
};

WholeExponent wholeExponentOf(const NumberReading &reading)
{
    const SignificantDigits value = readSignificant(reading);
    if (value.isZero())
        return {};
    if (value.exponent < 0)
        failNotWholeExponent(reading.text);
    WholeExponent exponent;
    exponent.negative = value.negative;
    exponent.odd = value.exponent == 0 && (value.runFrom(value.size() - 1).front() - '0') % 2 == 1;
    const std::optional<std::int64_t> whole = wholeValue(reading, largestExponent + 1);
    exponent.magnitude = whole ? std::abs(*whole) : largestExponent + 1;
    return exponent;
}

// log10 of the digits as an integer, from the first seventeen.
double log10OfDigits(const SignificantDigits &value)
{
    constexpr std::size_t read = 17;
    const std::string leading = value.leading(std::min(value.size(), read));
    return std::log10(std::stod(leading)) + static_cast<double>(value.size() - leading.size());
}

bool isOne(const SignificantDigits &value)
{
    return value.size() == 1 && value.exponent == 0 && value.runFrom(0).front() == '1';
}

// What the result's size will be, from the base's digits D and exponent e: D ^ n has about
// n log10 D digits, never ending in 0 (D does not), and the point is n e places from its end.
struct PowerSize {
    double coefficientDigits = 0; // within a part in a billion, either way
    double places = 0; // n e
    double magnitude = 0; // log10 of |result|
};

PowerSize sizeOf(const SignificantDigits &base, std::int64_t exponent)
{
    const double logDigits = log10OfDigits(base);
    const auto n = static_cast<double>(exponent);
    return { n * logDigits, n * static_cast<double>(base.exponent),
        n * (logDigits + static_cast<double>(base.exponent)) };
}

// Plain digits of an exact power: the coefficient's and the zeros after it, or the places
// after the point.
double writtenDigits(const PowerSize &size)
{
    return std::max(size.coefficientDigits + std::max(size.places, 0.0), -size.places);
}

constexpr double slack = 1e-9;

// Refuses, before any work, what the result cannot hold. A negative power is a quotient, written
// in e-notation past 32 digits, so there the exponent bound holds; its divisor, the power itself,
// keeps to the digit bound as an operand does.
void checkBounds(const PowerSize &size, bool dividing)
{
    constexpr auto digitBound = static_cast<double>(maximumDigits);
    if (size.coefficientDigits * (1 - slack) > digitBound)
        failResultDigits();
    if (!dividing && writtenDigits(size) * (1 - slack) > digitBound)
        failResultDigits();
    if (dividing
        && std::abs(size.magnitude) * (1 - slack) > static_cast<double>(maximumExponent) + 1)
        failResultExponent();
}

std::string unitPower(const SignificantDigits &base, const WholeExponent &exponent)
{
    return base.negative && exponent.odd ? "-1" : "1";
}

Decimal raised(const SignificantDigits &base, std::int64_t exponent)
{
    Decimal result;
    result.coefficient.set_str(base.leading(base.size()), 10);
    mpz_pow_ui(result.coefficient.get_mpz_t(), result.coefficient.get_mpz_t(),
        static_cast<unsigned long>(exponent));
    if (base.negative && exponent % 2 == 1)
        result.coefficient = -result.coefficient;
    result.exponent = base.exponent * exponent;
    return result;
}

} // namespace

std::string power(const NumberReading &baseReading, const NumberReading &exponentReading)
{
    const SignificantDigits base = readSignificant(baseReading);
    const WholeExponent exponent = wholeExponentOf(exponentReading);
    if (exponent.magnitude == 0)
        return "1";
    if (base.isZero()) {
        if (exponent.negative)
            failDivisionByZero(false);
        return "0";
    }
    if (isOne(base))
        return unitPower(base, exponent);
    checkBounds(sizeOf(base, exponent.magnitude), exponent.negative);
    const Decimal value = raised(base, exponent.magnitude);
    if (!exponent.negative)
        return writePlain(value);
    const Quotient quotient = divide(Decimal { 1, 0 }, value);
    return quotient.rounded ? writeRounded(quotient.value) : writePlain(quotient.value);
}

std::size_t powerDigitsAtMost(
    const NumberReading &baseReading, const NumberReading &exponentReading)
{
    try {
        const SignificantDigits base = readSignificant(baseReading);
        const WholeExponent exponent = wholeExponentOf(exponentReading);
        if (exponent.magnitude == 0 || base.isZero() || isOne(base))
            return 0;
        const PowerSize size = sizeOf(base, exponent.magnitude);
        checkBounds(size, exponent.negative);
        return static_cast<std::size_t>(writtenDigits(size) * (1 + slack)) + 2;
    } catch (const Failure &) {
        return 0; // refused before any work: power fails the same way
    }
}

std::string power(std::string_view base, std::string_view exponent)
{
    return power(readNumber(base), readNumber(exponent));
}

} // namespace qorvevm::number
