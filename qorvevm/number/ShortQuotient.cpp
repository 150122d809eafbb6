// SPDX-License-Identifier: MIT
// Long division eighteen digits a step: the rest stays below the divisor, under 10^18, so each
// step is one 128-by-64-bit division.
#include "ShortQuotient.h"

#include "Bounds.h"
#include "DecimalFormat.h"
#include "Rounding.h"

#include <algorithm>

namespace qorvevm::number {

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

// The quotient's digits so far, perhaps with leading zeros: value = digits × 10^exponent, and
// rest / divisor of a unit in the last place remain.
struct LongDivision {
    std::string digits;
    std::int64_t exponent = 0;
    std::uint64_t rest = 0;
};

std::uint64_t magnitudeOf(std::int64_t value)
{
    return value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::size_t firstSignificant(const std::string &digits)
{
    return std::min(digits.find_first_not_of('0'), digits.size());
}

// Appends the number with exactly the given count of digits, zeros in front.
void appendPadded(std::string &digits, std::uint64_t number, int count)
{
    const std::size_t start = digits.size();
    digits.append(count, '0');
    for (std::size_t index = start + count; number != 0; number /= 10)
        digits[--index] = static_cast<char>('0' + number % 10);
}

// Digits until one past the precision is known or the division ends.
LongDivision divided(std::uint64_t numerator, std::uint64_t denominator, std::int64_t exponent)
{
    LongDivision division { std::to_string(numerator / denominator), exponent,
        numerator % denominator };
    while (division.rest != 0
        && division.digits.size() - firstSignificant(division.digits) <= quotientPrecision) {
        const WideUnsigned scaled
            = static_cast<WideUnsigned>(division.rest) * shortPowersOfTen[longestShort];
        appendPadded(
            division.digits, static_cast<std::uint64_t>(scaled / denominator), longestShort);
        division.rest = static_cast<std::uint64_t>(scaled % denominator);
        division.exponent -= longestShort;
    }
    return division;
}

// Adds one unit in the last place; a carry past the first digit adds a digit in front.
void roundUp(std::string &digits)
{
    std::size_t index = digits.size();
    while (index > 0 && digits[index - 1] == '9')
        digits[--index] = '0';
    if (index == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[index - 1];
}

// Cuts the digits to the precision, half to even; answers whether anything non-zero was cut.
bool roundToPrecision(LongDivision &division)
{
    std::string &digits = division.digits;
    const std::size_t kept = firstSignificant(digits) + quotientPrecision;
    if (kept >= digits.size())
        return division.rest != 0;
    const bool pastHalf
        = digits.find_first_not_of('0', kept + 1) != std::string::npos || division.rest != 0;
    const bool cutSomething = pastHalf || digits[kept] != '0';
    const int twiceComparedWithUnit = digits[kept] == '5' ? (pastHalf ? 1 : 0) : digits[kept] - '5';
    const bool up = roundsUp(cutOffFrom(twiceComparedWithUnit), (digits[kept - 1] - '0') % 2 == 1);
    division.exponent += static_cast<std::int64_t>(digits.size() - kept);
    digits.resize(kept);
    if (up)
        roundUp(digits);
    return cutSomething;
}

} // namespace

std::optional<std::string> shortQuotient(const ShortValue &dividend, const ShortValue &divisor)
{
    if (divisor.coefficient == 0)
        return std::nullopt;
    if (dividend.coefficient == 0)
        return "0";
    LongDivision division = divided(magnitudeOf(dividend.coefficient),
        magnitudeOf(divisor.coefficient), dividend.exponent - divisor.exponent);
    const bool rounded = roundToPrecision(division);
    division.digits.erase(0, firstSignificant(division.digits));
    if ((dividend.coefficient < 0) != (divisor.coefficient < 0))
        division.digits.insert(division.digits.begin(), '-');
    DigitText quotient { std::move(division.digits), division.exponent };
    return rounded ? writeRounded(std::move(quotient)) : writePlain(std::move(quotient));
}

} // namespace qorvevm::number
