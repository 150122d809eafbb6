// SPDX-License-Identifier: MIT
// An exact decimal, coefficient × 10^exponent, read from a number text within the bounds.
#pragma once

#include "Number.h"

#include <cstdint>
#include <gmpxx.h>
#include <string_view>

namespace qorvevm::number {

struct Decimal {
    mpz_class coefficient;
    std::int64_t exponent = 0;
};

// The value of a number text. Throws Failure for a text that is not a number or is past a bound.
Decimal parseDecimal(const NumberReading &reading);
Decimal parseDecimal(std::string_view text);

// The decimal digits of an integer's magnitude, at least 1: exact or one too many.
std::int64_t digitsAtMost(const mpz_class &value);

// The decimal digits of an integer's magnitude, at least 1: exact for small ones, else one too few
// at most. Cheap for any size.
std::int64_t digitsAtLeast(const mpz_class &value);

} // namespace qorvevm::number
