// SPDX-License-Identifier: MIT
// With A and B the significant digits, X = A / B × 10^scale is bracketed by two integers of 46
// digits or more, low <= X <= high, from the leading digits alone; their distance is a few units
// of their 44th digit, far below half a unit of the 32nd. The rounding boundaries of X are the
// multiples of half a unit of its 32nd digit: X is rounded by the half units it lies between, and
// is exact when it lies on a whole one.
#include "EstimatedQuotient.h"

#include "Bounds.h"
#include "ContiguousDigits.h"
#include "DecimalArithmetic.h"
#include "DecimalFormat.h"
#include "Failures.h"
#include "QuotientCheck.h"
#include "Rounding.h"
#include "SignificantDigits.h"

#include <algorithm>
#include <gmpxx.h>

namespace qorvevm::number {

namespace {

constexpr std::size_t leadingDigits = 45;

struct Bracket {
    mpz_class low;
    mpz_class high;
    std::int64_t scale = 0;
};

// A digit left out of either operand makes its leading digits a bound from one side only.
Bracket bracketOf(const SignificantDigits &dividend, const SignificantDigits &divisor)
{
    const std::size_t dividendKept = std::min(dividend.size(), leadingDigits);
    const std::size_t divisorKept = std::min(divisor.size(), leadingDigits);
    const mpz_class dividendHead(dividend.leading(dividendKept));
    const mpz_class divisorHead(divisor.leading(divisorKept));
    // At least 2, and low >= 10^(dividendKept - 1 + shift) / 10^divisorKept = 10^45.
    const auto shift = static_cast<std::int64_t>(divisorKept + leadingDigits + 1 - dividendKept);
    const mpz_class power = powerOfTen(shift);
    Bracket bracket;
    bracket.low = dividendHead * power;
    const mpz_class divisorAbove = divisorHead + (divisorKept < divisor.size() ? 1 : 0);
    mpz_fdiv_q(bracket.low.get_mpz_t(), bracket.low.get_mpz_t(), divisorAbove.get_mpz_t());
    bracket.high = (dividendHead + (dividendKept < dividend.size() ? 1 : 0)) * power;
    mpz_cdiv_q(bracket.high.get_mpz_t(), bracket.high.get_mpz_t(), divisorHead.get_mpz_t());
    bracket.scale = shift - static_cast<std::int64_t>(dividend.size() - dividendKept)
        + static_cast<std::int64_t>(divisor.size() - divisorKept);
    return bracket;
}

std::int64_t digitCount(const mpz_class &value)
{
    return static_cast<std::int64_t>(value.get_str().size());
}

// X rounded to the digits before place + 1, value = digits × 10^place.
struct Rounded {
    mpz_class digits;
    std::int64_t place = 0;
    bool inexact = true;
};

Rounded roundedAt(mpz_class kept, CutOff cut, std::int64_t place)
{
    if (roundsUp(cut, mpz_odd_p(kept.get_mpz_t()) != 0))
        ++kept;
    return { std::move(kept), place, true };
}

// X strictly between halfUnits and halfUnits + 1 half units of 10^place.
Rounded betweenHalves(const mpz_class &halfUnits, std::int64_t place)
{
    const CutOff cut = mpz_odd_p(halfUnits.get_mpz_t()) ? CutOff::AboveHalf : CutOff::BelowHalf;
    return roundedAt(halfUnits / 2, cut, place);
}

// X below, on or above the boundary of halfUnits half units, as the operands themselves decide.
Rounded atBoundary(const mpz_class &halfUnits, std::int64_t place, int side)
{
    if (side != 0)
        return betweenHalves(side < 0 ? mpz_class(halfUnits - 1) : halfUnits, place);
    if (mpz_even_p(halfUnits.get_mpz_t()))
        return { halfUnits / 2, place, false };
    return roundedAt(halfUnits / 2, CutOff::Half, place);
}

} // namespace

std::optional<std::string> estimatedQuotient(
    const NumberReading &dividendReading, const NumberReading &divisorReading)
{
    const SignificantDigits dividend = readSignificant(dividendReading);
    const SignificantDigits divisor = readSignificant(divisorReading);
    if (divisor.isZero())
        failDivisionByZero(dividend.isZero());
    if (dividend.isZero())
        return "0";
    const Bracket bracket = bracketOf(dividend, divisor);
    const std::int64_t lowDigits = digitCount(bracket.low);
    const std::int64_t highDigits = digitCount(bracket.high);
    // Across a power of ten, that power is the one boundary near: 2 half units of 10^lowDigits.
    const bool acrossPower = highDigits > lowDigits;
    if (highDigits > lowDigits + 1)
        return std::nullopt;
    const std::int64_t place = acrossPower ? lowDigits : lowDigits - quotientPrecision;
    const mpz_class unit = powerOfTen(place);
    const mpz_class lowHalves = 2 * bracket.low / unit;
    const mpz_class highHalves = 2 * bracket.high / unit;
    const bool lowOnBoundary = lowHalves * unit == 2 * bracket.low;
    std::optional<Rounded> rounded;
    if (!acrossPower && lowHalves == highHalves && !lowOnBoundary)
        rounded = betweenHalves(lowHalves, place);
    if (!rounded) {
        const mpz_class boundary = acrossPower ? mpz_class(2) : lowHalves + (lowOnBoundary ? 0 : 1);
        if (!acrossPower && highHalves != boundary)
            return std::nullopt;
        std::string dividendStorage;
        std::string divisorStorage;
        const int side = compareWithBoundary(contiguousDigits(dividend, dividendStorage),
            contiguousDigits(divisor, divisorStorage), bracket.scale, boundary.get_str(), place);
        rounded = atBoundary(boundary, place, side);
    }
    DigitText quotient { dividend.negative != divisor.negative ? "-" : "",
        rounded->place + dividend.exponent - divisor.exponent - bracket.scale };
    quotient.digits += rounded->digits.get_str();
    return rounded->inexact ? writeRounded(std::move(quotient)) : writePlain(std::move(quotient));
}

} // namespace qorvevm::number
