// SPDX-License-Identifier: MIT
// The exact computation on any operands through GMP values, without the fast paths: apply takes
// it wherever they decline, and the tests and the fuzzer hold the fast paths against it.
#pragma once

#include "Number.h"

namespace qorvevm::number {

std::string applyGenerally(Operator op, const NumberReading &left, const NumberReading &right);

} // namespace qorvevm::number
