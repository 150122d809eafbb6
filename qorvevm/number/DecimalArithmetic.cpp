// SPDX-License-Identifier: MIT
// Decimal arithmetic on GMP integers: operands are aligned to a common exponent only where the
// operation needs it, and never through a rational with its gcd.
#include "DecimalArithmetic.h"

#include "Bounds.h"
#include "Failures.h"

#include <algorithm>

namespace qorvevm::number {

namespace {

// The coefficient of the value written with the lower exponent given.
mpz_class alignedTo(const Decimal &value, std::int64_t exponent)
{
    if (value.exponent == exponent)
        return value.coefficient;
    return value.coefficient * powerOfTen(value.exponent - exponent);
}

// The position past the leading digit, digits + exponent, bounded from above and below.
std::int64_t magnitudeAtMost(const Decimal &value)
{
    return digitsAtMost(value.coefficient) + value.exponent;
}

std::int64_t magnitudeAtLeast(const Decimal &value)
{
    return digitsAtLeast(value.coefficient) + value.exponent;
}

// How many digits the sum surely writes, from magnitudes and exponents alone, so that terms far
// apart ("1e1000000 + 1e-1000000") fail before they are aligned. The coefficients end in a non-zero
// digit, as read; a leading digit can cancel only against a term of opposite sign and near size,
// a last digit only against one of the same exponent.
std::int64_t sumDigitsAtLeast(const Decimal &left, const Decimal &right)
{
    const std::int64_t leftLeast = magnitudeAtLeast(left);
    const std::int64_t rightLeast = magnitudeAtLeast(right);
    std::int64_t integerDigits = 1;
    if (sgn(left.coefficient) == sgn(right.coefficient))
        integerDigits = std::max(leftLeast, rightLeast);
    else if (leftLeast >= magnitudeAtMost(right) + 2)
        integerDigits = leftLeast - 1;
    else if (rightLeast >= magnitudeAtMost(left) + 2)
        integerDigits = rightLeast - 1;
    const std::int64_t lowest = std::min(left.exponent, right.exponent);
    const std::int64_t fractionDigits = left.exponent != right.exponent && lowest < 0 ? -lowest : 0;
    return std::max<std::int64_t>(integerDigits, 1) + fractionDigits;
}

// |left| < |right| for operands of one sign, decided as compare does.
bool isSmallerInSize(const Decimal &left, const Decimal &right)
{
    return compare(
               { abs(left.coefficient), left.exponent }, { abs(right.coefficient), right.exponent })
        < 0;
}

// 10^exponent modulo the modulus. Modular powering squares a number of the modulus' size once
// per bit of the exponent, which for a modulus of a million digits takes seconds. A long modulus
// expands the power instead and reduces it once: the power then has fewer than a hundred digits
// per digit of the modulus, and the exponent bounds keep it to a few megabytes.
mpz_class scaleModulo(std::int64_t exponent, const mpz_class &modulus)
{
    mpz_class scale;
    constexpr std::int64_t powerDigitsPerModulusDigit = 100;
    if (digitsAtMost(modulus) * powerDigitsPerModulusDigit <= exponent) {
        const mpz_class ten = 10;
        mpz_powm_ui(scale.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(exponent),
            modulus.get_mpz_t());
        return scale;
    }
    scale = powerOfTen(exponent);
    mpz_mod(scale.get_mpz_t(), scale.get_mpz_t(), modulus.get_mpz_t());
    return scale;
}

} // namespace

mpz_class powerOfTen(std::int64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

Decimal add(const Decimal &left, const Decimal &right)
{
    if (left.coefficient == 0)
        return right;
    if (right.coefficient == 0)
        return left;
    if (sumDigitsAtLeast(left, right) > maximumDigits)
        failResultDigits();
    const std::int64_t exponent = std::min(left.exponent, right.exponent);
    return { alignedTo(left, exponent) + alignedTo(right, exponent), exponent };
}

Decimal subtract(const Decimal &left, const Decimal &right)
{
    return add(left, { -right.coefficient, right.exponent });
}

Decimal multiply(const Decimal &left, const Decimal &right)
{
    if (left.coefficient == 0 || right.coefficient == 0)
        return {};
    // A product has at least one digit fewer than its factors together; its digits before the
    // point are all written, so this many make it fail before the multiplication is paid for.
    const std::int64_t leastDigits
        = digitsAtLeast(left.coefficient) + digitsAtLeast(right.coefficient) - 1;
    if (leastDigits + left.exponent + right.exponent > maximumDigits)
        failResultDigits();
    return { left.coefficient * right.coefficient, left.exponent + right.exponent };
}

Decimal remainder(const Decimal &left, const Decimal &divisor)
{
    if (left.coefficient == 0)
        return {};
    if (left.exponent < divisor.exponent) {
        // A smaller dividend of the divisor's sign is its own remainder; the divisor stays
        // unexpanded.
        if (sgn(left.coefficient) == sgn(divisor.coefficient) && isSmallerInSize(left, divisor))
            return left;
        Decimal result { alignedTo(divisor, left.exponent), left.exponent };
        mpz_fdiv_r(result.coefficient.get_mpz_t(), left.coefficient.get_mpz_t(),
            result.coefficient.get_mpz_t());
        return result;
    }
    const mpz_class modulus = abs(divisor.coefficient);
    mpz_class result;
    mpz_mod(result.get_mpz_t(), left.coefficient.get_mpz_t(), modulus.get_mpz_t());
    result *= scaleModulo(left.exponent - divisor.exponent, modulus);
    mpz_mod(result.get_mpz_t(), result.get_mpz_t(), modulus.get_mpz_t());
    if (result != 0 && sgn(divisor.coefficient) < 0)
        result -= modulus;
    return { result, divisor.exponent };
}

int compare(const Decimal &left, const Decimal &right)
{
    const int leftSign = sgn(left.coefficient);
    const int rightSign = sgn(right.coefficient);
    if (leftSign != rightSign || leftSign == 0)
        return leftSign < rightSign ? -1 : (leftSign > rightSign ? 1 : 0);
    // Far apart in size: decided without aligning; near: the alignment is as small as the digits.
    const std::int64_t leftMagnitude = magnitudeAtMost(left);
    const std::int64_t rightMagnitude = magnitudeAtMost(right);
    if (leftMagnitude > rightMagnitude + 1)
        return leftSign;
    if (rightMagnitude > leftMagnitude + 1)
        return -leftSign;
    const std::int64_t exponent = std::min(left.exponent, right.exponent);
    const int order = cmp(alignedTo(left, exponent), alignedTo(right, exponent));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace qorvevm::number
