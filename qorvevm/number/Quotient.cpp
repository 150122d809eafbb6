// SPDX-License-Identifier: MIT
// Computes the few significant digits of a quotient with one integer division and its remainder,
// so a huge dividend or divisor costs no more than that division.
#include "Quotient.h"

#include "Bounds.h"
#include "DecimalArithmetic.h"
#include "Rounding.h"

namespace qorvevm::number {

namespace {

// The quotient's digits so far: value = (digits + remainder / divisor) × 10^exponent.
struct Division {
    mpz_class digits;
    mpz_class remainder;
    mpz_class divisor;
    std::int64_t exponent = 0;
};

// The first digits of |dividend| / |divisor|: between the precision and three more.
Division leadingDigits(const Decimal &dividend, const Decimal &divisor)
{
    Division division;
    mpz_class numerator = abs(dividend.coefficient);
    division.divisor = abs(divisor.coefficient);
    // With n ≥ 10^(a-2) and d < 10^b, a shift of precision - a + 1 + b makes the quotient at
    // least 10^(precision-1), and below 10^(precision+3).
    const std::int64_t shift
        = quotientPrecision - digitsAtMost(numerator) + 1 + digitsAtMost(division.divisor);
    if (shift > 0)
        numerator *= powerOfTen(shift);
    else if (shift < 0)
        division.divisor *= powerOfTen(-shift);
    mpz_tdiv_qr(division.digits.get_mpz_t(), division.remainder.get_mpz_t(), numerator.get_mpz_t(),
        division.divisor.get_mpz_t());
    division.exponent = dividend.exponent - divisor.exponent - shift;
    return division;
}

// The exact digit count of a small positive integer.
std::int64_t digitCount(const mpz_class &value)
{
    const std::int64_t atMost = digitsAtMost(value);
    return value < powerOfTen(atMost - 1) ? atMost - 1 : atMost;
}

// Folds the digits past the precision into the remainder.
void keepPrecision(Division &division)
{
    const std::int64_t extra = digitCount(division.digits) - quotientPrecision;
    if (extra <= 0)
        return;
    const mpz_class scale = powerOfTen(extra);
    mpz_class dropped;
    mpz_tdiv_qr(division.digits.get_mpz_t(), dropped.get_mpz_t(), division.digits.get_mpz_t(),
        scale.get_mpz_t());
    division.remainder += dropped * division.divisor;
    division.divisor *= scale;
    division.exponent += extra;
}

bool roundsUp(const Division &division)
{
    return roundsUp(cutOffFrom(cmp(2 * division.remainder, division.divisor)),
        mpz_odd_p(division.digits.get_mpz_t()) != 0);
}

} // namespace

Quotient divide(const Decimal &dividend, const Decimal &divisor)
{
    Division division = leadingDigits(dividend, divisor);
    keepPrecision(division);
    Quotient quotient;
    quotient.rounded = division.remainder != 0;
    if (quotient.rounded && roundsUp(division))
        ++division.digits;
    if (sgn(dividend.coefficient) != sgn(divisor.coefficient))
        division.digits = -division.digits;
    quotient.value = { std::move(division.digits), division.exponent };
    return quotient;
}

} // namespace qorvevm::number
