// SPDX-License-Identifier: MIT
// Rounding a number text to decimal places on its digits, in one pass: the digits kept are copied
// once and carried into at most once. No GMP value is made.
#include "Number.h"

#include "DecimalFormat.h"
#include "Rounding.h"
#include "SignificantDigits.h"

namespace qorvevm::number {

namespace {

// The digits dropped are never all zero: significant digits end in a non-zero one. So a first
// dropped 5 is exactly half only when it is the last digit.
CutOff cutOffAt(const SignificantDigits &value, std::int64_t kept)
{
    if (kept < 0)
        return CutOff::BelowHalf; // below a tenth of the last place kept
    const auto first = static_cast<std::size_t>(kept);
    const char dropped = value.runFrom(first).front();
    if (dropped != '5')
        return dropped < '5' ? CutOff::BelowHalf : CutOff::AboveHalf;
    return first + 1 < value.size() ? CutOff::AboveHalf : CutOff::Half;
}

bool lastKeptIsOdd(const SignificantDigits &value, std::int64_t kept)
{
    return kept > 0 && (value.runFrom(static_cast<std::size_t>(kept) - 1).front() - '0') % 2 == 1;
}

bool awayFromZero(const SignificantDigits &value, Rounding rounding, std::int64_t kept)
{
    switch (rounding) {
    case Rounding::Truncate:
        return false;
    case Rounding::Floor:
        return value.negative;
    case Rounding::Ceiling:
        return !value.negative;
    case Rounding::HalfEven:
        return roundsUp(cutOffAt(value, kept), lastKeptIsOdd(value, kept));
    }
    return false;
}

// Adds one to the last digit of those from first on; a run of nines becomes a one and zeros.
void increment(std::string &digits, std::size_t first)
{
    std::size_t index = digits.size();
    while (index > first && digits[index - 1] == '9')
        digits[--index] = '0';
    if (index == first)
        digits.insert(digits.begin() + static_cast<std::ptrdiff_t>(first), '1');
    else
        ++digits[index - 1];
}

} // namespace

std::string roundToPlaces(const NumberReading &reading, Rounding rounding, std::int64_t places)
{
    const SignificantDigits value = readSignificant(reading);
    const std::int64_t kept = static_cast<std::int64_t>(value.size()) + value.exponent + places;
    if (value.isZero() || kept >= static_cast<std::int64_t>(value.size()))
        return writePlain(value);
    const bool away = awayFromZero(value, rounding, kept);
    if (kept <= 0 && !away)
        return "0";
    // Room for a carry and a point, so neither moves the digits to a new text.
    const std::size_t first = value.negative ? 1 : 0;
    const std::size_t count = kept > 0 ? static_cast<std::size_t>(kept) : 0;
    DigitText result { {}, -places };
    result.digits.reserve(first + count + 2);
    if (value.negative)
        result.digits += '-';
    result.digits.append(value.beforePoint.substr(0, count));
    if (count > value.beforePoint.size())
        result.digits.append(value.afterPoint.substr(0, count - value.beforePoint.size()));
    if (away)
        increment(result.digits, first);
    return writePlain(std::move(result));
}

std::string roundToPlaces(std::string_view text, Rounding rounding, std::int64_t places)
{
    return roundToPlaces(readNumber(text), rounding, places);
}

} // namespace qorvevm::number
