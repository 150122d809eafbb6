// SPDX-License-Identifier: MIT
// The exact computation on any number texts, without the fast path for short operands. apply
// takes it whenever the fast path declines; the fuzzer holds the fast path against it.
#pragma once

#include "Number.h"

namespace qorvevm::number {

std::string applyGenerally(Operator op, std::string_view left, std::string_view right);

} // namespace qorvevm::number
