// SPDX-License-Identifier: MIT
// Division of a dividend much longer than its divisor from the dividend's leading digits alone,
// answering as the general path does. Declines where the dividend is not that long or an operand
// is zero; fails, as the general path would, on a text that is not a number or is past a bound.
#pragma once

#include "Number.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvevm::number {

std::optional<std::string> leadingQuotient(
    const NumberReading &dividend, const NumberReading &divisor);
std::optional<std::string> leadingQuotient(std::string_view dividend, std::string_view divisor);

} // namespace qorvevm::number
