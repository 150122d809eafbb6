// SPDX-License-Identifier: MIT
// Exact sums, differences, products, floored remainders and comparisons of decimals.
#pragma once

#include "Decimal.h"

namespace qorvevm::number {

Decimal add(const Decimal &left, const Decimal &right);
Decimal subtract(const Decimal &left, const Decimal &right);

// Throws Failure, before multiplying, when the product would have too many digits to write.
Decimal multiply(const Decimal &left, const Decimal &right);

// The remainder of floored division: its sign follows the divisor. The divisor is not zero.
Decimal remainder(const Decimal &left, const Decimal &divisor);

// Negative, zero or positive as left is below, equal to or above right.
int compare(const Decimal &left, const Decimal &right);

// 10^exponent, exponent >= 0, without repeated multiplication.
mpz_class powerOfTen(std::int64_t exponent);

} // namespace qorvevm::number
