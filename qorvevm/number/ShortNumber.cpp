// SPDX-License-Identifier: MIT
// The fast path's sums, products, remainders and comparisons on aligned 64-bit coefficients;
// any overflow declines to the general path.
#include "ShortNumber.h"

#include "ShortQuotient.h"
#include "ShortValue.h"

#include <algorithm>

namespace qorvevm::number {

namespace {

// The coefficient of the value at a lower exponent, within 18 places.
std::optional<std::int64_t> alignedTo(const ShortValue &value, std::int64_t exponent)
{
    std::int64_t aligned = 0;
    // The index stays within 0 to 18, because both exponents lie in that range below zero and the
    // target is the lower of the two. For example, 1.5 is 15 at exponent -1, and at exponent -2 it
    // becomes 150.
    if (__builtin_mul_overflow(
            value.coefficient, shortPowersOfTen[value.exponent - exponent], &aligned))
        return std::nullopt;
    return aligned;
}

struct Aligned {
    std::int64_t left;
    std::int64_t right;
    std::int64_t exponent;
};

std::optional<Aligned> aligned(const ShortValue &left, const ShortValue &right)
{
    // Going to the lower exponent means only multiplying, so no digit is lost, and the side
    // already there is multiplied by 1. A wide gap can overflow: 100 beside a number with 17
    // decimals would need 10^19, so the pair declines.
    const std::int64_t exponent = std::min(left.exponent, right.exponent);
    const std::optional<std::int64_t> leftAligned = alignedTo(left, exponent);
    const std::optional<std::int64_t> rightAligned = alignedTo(right, exponent);
    if (!leftAligned || !rightAligned)
        return std::nullopt;
    return Aligned { *leftAligned, *rightAligned, exponent };
}

std::optional<std::string> sumOf(const ShortValue &left, const ShortValue &right, bool subtracting)
{
    const std::optional<Aligned> terms = aligned(left, right);
    std::int64_t result = 0;
    // The test of terms comes first, so neither branch dereferences an empty optional. 1.5 - 0.25
    // becomes 150 - 25 = 125 at exponent -2, which is 1.25.
    if (!terms
        || (subtracting ? __builtin_sub_overflow(terms->left, terms->right, &result)
                        : __builtin_add_overflow(terms->left, terms->right, &result)))
        return std::nullopt;
    return writeShort(result, terms->exponent);
}

std::optional<std::string> productOf(const ShortValue &left, const ShortValue &right)
{
    // Factors need no common exponent: 1.5 * 0.25 is 15 * 25 = 375 at exponent -1 + -2 = -3, so
    // 0.375. The summed exponent can reach -36, below what a ShortValue holds, so it goes straight
    // to the writer.
    std::int64_t result = 0;
    if (__builtin_mul_overflow(left.coefficient, right.coefficient, &result))
        return std::nullopt;
    return writeShort(result, left.exponent + right.exponent);
}

// Floored: the sign follows the divisor. No aligned coefficient is the lowest 64-bit integer,
// which is no multiple of ten, so % cannot overflow.
std::optional<std::string> remainderOf(const ShortValue &left, const ShortValue &divisor)
{
    const std::optional<Aligned> terms = aligned(left, divisor);
    if (!terms || terms->right == 0)
        return std::nullopt;
    std::int64_t result = terms->left % terms->right;
    // C++ truncates toward zero, so a remainder with the wrong sign is moved by one divisor: -7 %
    // 3 gives -1, then 2. The two have opposite signs here, so the addition cannot overflow.
    if (result != 0 && (result < 0) != (terms->right < 0))
        result += terms->right;
    return writeShort(result, terms->exponent);
}

template <typename Operand>
std::optional<std::string> shortResult(Operator op, const Operand &left, const Operand &right)
{
    const std::optional<ShortValue> leftValue = readShort(left);
    // The right operand is read only when the left one is short, so the single test below covers
    // both.
    const std::optional<ShortValue> rightValue = leftValue ? readShort(right) : std::nullopt;
    if (!rightValue)
        return std::nullopt;
    switch (op) {
    case Operator::Add:
        return sumOf(*leftValue, *rightValue, false);
    case Operator::Subtract:
        return sumOf(*leftValue, *rightValue, true);
    case Operator::Multiply:
        return productOf(*leftValue, *rightValue);
    case Operator::Divide:
        // The values go in unaligned, since the division works from the difference of their
        // exponents.
        return shortQuotient(*leftValue, *rightValue);
    case Operator::Remainder:
        return remainderOf(*leftValue, *rightValue);
    }
    return std::nullopt;
}

template <typename Operand> std::optional<int> shortOrder(const Operand &left, const Operand &right)
{
    const std::optional<ShortValue> leftValue = readShort(left);
    const std::optional<ShortValue> rightValue = leftValue ? readShort(right) : std::nullopt;
    if (!rightValue)
        return std::nullopt;
    const std::optional<Aligned> terms = aligned(*leftValue, *rightValue);
    if (!terms)
        return std::nullopt;
    // Subtracting the terms instead could overflow, as an aligned one may come close to the 64-bit
    // limit while the other has the opposite sign.
    return (terms->left > terms->right) - (terms->left < terms->right);
}

template <typename Operand>
std::optional<std::string> shortNormal(const Operand &operand, bool negated)
{
    const std::optional<ShortValue> value = readShort(operand);
    if (!value)
        return std::nullopt;
    // At most 18 digits were read, so negation cannot overflow, and a zero coefficient has no sign
    // to keep: "-0" gives "0" either way.
    return writeShort(negated ? -value->coefficient : value->coefficient, value->exponent);
}

} // namespace

std::optional<std::string> applyShort(
    Operator op, const NumberReading &left, const NumberReading &right)
{
    return shortResult(op, left, right);
}

std::optional<std::string> applyShort(Operator op, std::string_view left, std::string_view right)
{
    return shortResult(op, left, right);
}

std::optional<int> compareShort(const NumberReading &left, const NumberReading &right)
{
    return shortOrder(left, right);
}

std::optional<int> compareShort(std::string_view left, std::string_view right)
{
    return shortOrder(left, right);
}

std::optional<std::string> normalizeShort(const NumberReading &value, bool negated)
{
    return shortNormal(value, negated);
}

std::optional<std::string> normalizeShort(std::string_view text, bool negated)
{
    return shortNormal(text, negated);
}

} // namespace qorvevm::number
