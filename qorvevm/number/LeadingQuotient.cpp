// SPDX-License-Identifier: MIT
// With d the divisor's digits, the dividend's first d + 33 digits P give floor(P / divisor), and
// the digits left out, worth less than one unit of P, never change that integer part. They are
// not all zero, as significant digits end in a non-zero one: so the quotient never ends and never
// lies halfway between two roundings, and its 33rd digit alone decides which way it rounds.
#include "LeadingQuotient.h"

#include "Bounds.h"
#include "DecimalArithmetic.h"
#include "DecimalFormat.h"
#include "Rounding.h"
#include "SignificantDigits.h"

namespace qorvevm::number {

namespace {

// One more than the precision, so the shortened quotient has at least one digit to round by.
constexpr std::size_t extraDigits = quotientPrecision + 1;

// |dividend| / |divisor| rounded to the precision.
Decimal roundedQuotient(const SignificantDigits &dividend, const SignificantDigits &divisor)
{
    const std::size_t kept = divisor.size() + extraDigits;
    const mpz_class leading(dividend.leading(kept));
    const mpz_class divisorDigits(divisor.leading(divisor.size()));
    // Above 10^(kept-1) / 10^d and below 10^kept / 10^(d-1): 33 or 34 digits, where digitsAtLeast
    // is exact.
    const mpz_class quotient = leading / divisorDigits;
    const std::int64_t dropped = digitsAtLeast(quotient) - quotientPrecision;
    const mpz_class scale = powerOfTen(dropped);
    Decimal value;
    mpz_class rest;
    mpz_tdiv_qr(
        value.coefficient.get_mpz_t(), rest.get_mpz_t(), quotient.get_mpz_t(), scale.get_mpz_t());
    // Exactly half is past half: the digits left out are not all zero.
    const CutOff cut = 2 * rest < scale ? CutOff::BelowHalf : CutOff::AboveHalf;
    if (roundsUp(cut, mpz_odd_p(value.coefficient.get_mpz_t()) != 0))
        ++value.coefficient;
    value.exponent = dividend.exponent + static_cast<std::int64_t>(dividend.size() - kept)
        - divisor.exponent + dropped;
    return value;
}

} // namespace

std::optional<std::string> leadingQuotient(
    const NumberReading &dividendReading, const NumberReading &divisorReading)
{
    const SignificantDigits dividend = readSignificant(dividendReading);
    const SignificantDigits divisor = readSignificant(divisorReading);
    if (divisor.isZero() || dividend.size() <= divisor.size() + extraDigits)
        return std::nullopt;
    Decimal quotient = roundedQuotient(dividend, divisor);
    if (dividend.negative != divisor.negative)
        quotient.coefficient = -quotient.coefficient;
    return writeRounded(quotient);
}

std::optional<std::string> leadingQuotient(std::string_view dividend, std::string_view divisor)
{
    return leadingQuotient(readNumber(dividend), readNumber(divisor));
}

} // namespace qorvevm::number
