// SPDX-License-Identifier: MIT
// Reads a number text into an exact decimal; the reading has checked its bounds before any big
// allocation.
#include "Decimal.h"

#include "SignificantDigits.h"

namespace qorvevm::number {

std::int64_t digitsAtMost(const mpz_class &value)
{
    return static_cast<std::int64_t>(mpz_sizeinbase(value.get_mpz_t(), 10));
}

std::int64_t digitsAtLeast(const mpz_class &value)
{
    const std::int64_t atMost = digitsAtMost(value);
    constexpr std::int64_t exactUpTo = 100;
    if (atMost == 1)
        return 1;
    if (atMost > exactUpTo)
        return atMost - 1;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(atMost - 1));
    return mpz_cmpabs(value.get_mpz_t(), power.get_mpz_t()) < 0 ? atMost - 1 : atMost;
}

// From the significant digits, so the bounds and the zeros are read as comparison reads them.
Decimal parseDecimal(const NumberReading &reading)
{
    const SignificantDigits digits = readSignificant(reading);
    Decimal value;
    if (digits.isZero())
        return value;
    value.exponent = digits.exponent;
    const std::string coefficient = digits.leading(digits.size());
    mpz_set_str(value.coefficient.get_mpz_t(), coefficient.c_str(), 10);
    if (digits.negative)
        mpz_neg(value.coefficient.get_mpz_t(), value.coefficient.get_mpz_t());
    return value;
}

Decimal parseDecimal(std::string_view text)
{
    return parseDecimal(readNumber(text));
}

} // namespace qorvevm::number
