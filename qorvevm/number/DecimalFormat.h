// SPDX-License-Identifier: MIT
// Writes values as the engine answers them: plain, or e-notation for far rounded quotients.
#pragma once

#include "Decimal.h"

#include <string>

namespace qorvevm::number {

// A non-zero value as digits: an optional "-", then digits without leading zeros;
// the value is digits × 10^exponent.
struct DigitText {
    std::string digits;
    std::int64_t exponent = 0;
};

// The exact value in full: no exponent, no trailing zeros after the point, no trailing point,
// "0" for zero. Throws Failure when it would have more digits than the bound.
std::string writePlain(const Decimal &value);
std::string writePlain(DigitText value);

// A quotient already rounded to its significant digits: plain when its leading digit is near the
// point, otherwise e-notation ("3.3333333333333333333333333333333e+49").
std::string writeRounded(const Decimal &value);
std::string writeRounded(DigitText value);

} // namespace qorvevm::number
