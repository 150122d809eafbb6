// SPDX-License-Identifier: MIT
// Reads a number text into an exact decimal, checking its bounds before any big allocation.
#include "Decimal.h"

#include "Bounds.h"
#include "Failures.h"
#include "NumberText.h"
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

Decimal parseDecimal(std::string_view text)
{
    const std::optional<NumberParts> parts = scanNumber(text);
    if (!parts)
        failNotANumber(text);
    const std::size_t digitCount = parts->integerDigits.size() + parts->fractionDigits.size();
    if (digitCount > static_cast<std::size_t>(maximumDigits))
        failInputDigits();
    Decimal value;
    value.exponent = boundedExponent(*parts, text);

    std::string digits;
    digits.reserve(digitCount);
    digits.append(parts->integerDigits).append(parts->fractionDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        value.exponent = 0;
        return value;
    }
    const std::size_t last = digits.find_last_not_of('0');
    value.exponent += static_cast<std::int64_t>(digits.size() - 1 - last)
        - static_cast<std::int64_t>(parts->fractionDigits.size());
    digits.resize(last + 1);
    mpz_set_str(value.coefficient.get_mpz_t(), digits.c_str() + first, 10);
    if (parts->negative)
        mpz_neg(value.coefficient.get_mpz_t(), value.coefficient.get_mpz_t());
    return value;
}

} // namespace qorvevm::number
