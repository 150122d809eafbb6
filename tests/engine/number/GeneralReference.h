// SPDX-License-Identifier: MIT
// The references the fast paths are held to, on texts: the general path of the operators, and
// comparison, negation and the canonical form through GMP values. Tests and the fuzzer only.
#pragma once

#include "number/Number.h"

namespace qorvevm::number {

std::string applyGenerally(Operator op, std::string_view left, std::string_view right);
int compareGenerally(std::string_view left, std::string_view right);
std::string negateGenerally(std::string_view text);
std::string normalizeGenerally(std::string_view text);

} // namespace qorvevm::number
