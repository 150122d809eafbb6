// SPDX-License-Identifier: MIT
// The quotient of two number readings, rounded as the general path rounds it, from about forty
// leading digits of each: the digits left out move the quotient by far less than the rounding
// unit, so it is decided there unless it lies that close to a rounding boundary, and then one
// exact check against the whole operands decides it. Fails as the general path fails; declines
// (nullopt) only where the estimate cannot bracket one boundary, which its precision rules out.
#pragma once

#include "Number.h"

#include <optional>
#include <string>

namespace qorvevm::number {

std::optional<std::string> estimatedQuotient(
    const NumberReading &dividend, const NumberReading &divisor);

} // namespace qorvevm::number
