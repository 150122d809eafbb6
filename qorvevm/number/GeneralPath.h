// SPDX-License-Identifier: MIT
// The exact computation on any number texts through GMP values, without the fast paths. apply
// takes it whenever they decline; the tests and the fuzzer hold the fast paths against it.
#pragma once

#include "Number.h"

namespace qorvevm::number {

std::string applyGenerally(Operator op, const NumberReading &left, const NumberReading &right);
std::string applyGenerally(Operator op, std::string_view left, std::string_view right);

// compare, negate and normalize through GMP values: the fast paths' reference.
int compareGenerally(std::string_view left, std::string_view right);
std::string negateGenerally(std::string_view text);
std::string normalizeGenerally(std::string_view text);

} // namespace qorvevm::number
