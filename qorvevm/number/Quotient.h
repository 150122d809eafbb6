// SPDX-License-Identifier: MIT
// Division of decimals: exact when the quotient ends within the precision, else rounded half to
// even to that many significant digits.
#pragma once

#include "Decimal.h"

namespace qorvevm::number {

struct Quotient {
    Decimal value;
    bool rounded = false;
};

// Neither operand is zero.
Quotient divide(const Decimal &dividend, const Decimal &divisor);

} // namespace qorvevm::number
