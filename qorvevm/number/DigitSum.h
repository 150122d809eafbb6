// SPDX-License-Identifier: MIT
// Sums and differences of numbers of any length by a decimal digit loop over their significant
// digits, eight at a time: text in, text out, no base conversion. Answers exactly as the general
// path does; declines only where the terms lie further apart than the digit bound, which the
// general path refuses before aligning them.
#pragma once

#include "SignificantDigits.h"

#include <optional>
#include <string>

namespace qorvevm::number {

// left + right, or left - right. Throws Failure when the result has more digits than the bound.
std::optional<std::string> digitSum(
    const SignificantDigits &left, const SignificantDigits &right, bool subtracting);

} // namespace qorvevm::number
