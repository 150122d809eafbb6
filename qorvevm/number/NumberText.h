// SPDX-License-Identifier: MIT
// The one reading of a number text (readNumber, declared in Number.h), and the one place that
// turns a reading past a bound, or of no number, into its failure. No values.
#pragma once

#include "Number.h"

namespace qorvevm::number {

// Throws Failure unless the reading is a number within the bounds: the text quoted when it is
// not a number, the bound it passes otherwise.
void requireWithinBounds(const NumberReading &reading);

} // namespace qorvevm::number
