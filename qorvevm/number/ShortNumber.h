// SPDX-License-Identifier: MIT
// The fast path for short plain operands (at most 18 digits, no exponent) on 64-bit integers,
// answering exactly as the general path does. It declines, and never fails, for anything else:
// longer texts, exponents, non-numbers, zero divisors and overflow go the general way.
#pragma once

#include "Number.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvevm::number {

// Each takes readings, or texts read straight into short values (the calculator's operands); the
// texts' applyShort is public, in Number.h.
std::optional<std::string> applyShort(
    Operator op, const NumberReading &left, const NumberReading &right);

// Negative, zero or positive; nullopt where applyShort would decline.
std::optional<int> compareShort(const NumberReading &left, const NumberReading &right);
std::optional<int> compareShort(std::string_view left, std::string_view right);

// The canonical form of the text, or of its negation; nullopt where applyShort would decline.
std::optional<std::string> normalizeShort(const NumberReading &value, bool negated);
std::optional<std::string> normalizeShort(std::string_view text, bool negated);

} // namespace qorvevm::number
