// SPDX-License-Identifier: MIT
// Both sides are brought to one power of ten, and the factor 2 is taken off the boundary's side:
// by halving its digits, or by multiplying it by 5 where a power of ten is left over on that side.
#include "QuotientCheck.h"

#include "DecimalProduct.h"

#include <algorithm>
#include <cstring>
#include <gmpxx.h>
#include <string>

namespace qorvevm::number {

namespace {

// Halves the digits in place, dropping a leading zero; answers the remainder, 0 or 1.
int halve(std::string &digits)
{
    int carry = 0;
    for (char &digit : digits) {
        const int value = carry * 10 + (digit - '0');
        digit = static_cast<char>('0' + value / 2);
        carry = value % 2;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return carry;
}

bool hasNonZero(std::string_view digits)
{
    return digits.find_first_not_of('0') != std::string_view::npos;
}

// Orders left × 10^leftExponent and right × 10^rightExponent, digits without leading zeros;
// right may be empty, for zero.
int compareScaled(std::string_view left, std::int64_t leftExponent, std::string_view right,
    std::int64_t rightExponent)
{
    if (right.empty())
        return 1;
    const auto leftPlace = static_cast<std::int64_t>(left.size()) + leftExponent;
    const auto rightPlace = static_cast<std::int64_t>(right.size()) + rightExponent;
    if (leftPlace != rightPlace)
        return leftPlace > rightPlace ? 1 : -1;
    const std::size_t common = std::min(left.size(), right.size());
    if (const int order = std::memcmp(left.data(), right.data(), common))
        return order > 0 ? 1 : -1;
    if (hasNonZero(left.substr(common)))
        return 1;
    return hasNonZero(right.substr(common)) ? -1 : 0;
}

} // namespace

int compareWithBoundary(std::string_view dividend, std::string_view divisor, std::int64_t scale,
    std::string_view boundary, std::int64_t place)
{
    // Divided by 10^lowest and multiplied by the divisor: 2 × dividend × 10^(scale - lowest)
    // against boundary × divisor × 10^(place - lowest).
    const std::int64_t lowest = std::min(scale, place);
    std::string half;
    std::int64_t halfExponent = 0;
    int rest = 0;
    if (place > lowest) {
        const mpz_class fiveTimes = 5 * mpz_class(std::string(boundary));
        appendProduct(half, divisor, fiveTimes.get_str());
        halfExponent = place - lowest - 1;
    } else {
        appendProduct(half, divisor, boundary);
        rest = halve(half);
    }
    // 2 × dividend − (2 × half + rest), as dividend against half, and then the rest.
    const int order = compareScaled(dividend, scale - lowest, half, halfExponent);
    return order != 0 ? order : -rest;
}

} // namespace qorvevm::number
