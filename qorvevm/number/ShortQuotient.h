// SPDX-License-Identifier: MIT
// The quotient of two short values by long division on 64-bit words, rounded as the general path
// rounds it. Declines a zero divisor, so that failure is reported in one place.
#pragma once

#include "ShortValue.h"

namespace qorvevm::number {

std::optional<std::string> shortQuotient(const ShortValue &dividend, const ShortValue &divisor);

} // namespace qorvevm::number
