// Writes decimals as the engine answers them: plain, or e-notation for far rounded quotients.
#pragma once

#include "Decimal.h"

#include <string>

namespace qorvevm::number {

// The exact value in full: no exponent, no trailing zeros after the point, no trailing point,
// "0" for zero. Throws Failure when it would have more digits than the bound.
std::string writePlain(const Decimal &value);

// A quotient already rounded to its significant digits: plain when its leading digit is near the
// point, otherwise e-notation ("3.3333333333333333333333333333333e+49").
std::string writeRounded(const Decimal &value);

} // namespace qorvevm::number
