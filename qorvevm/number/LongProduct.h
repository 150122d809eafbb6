// SPDX-License-Identifier: MIT
// Products of number readings in decimal, answering and failing as the general path does. Any
// operands are served, and faster than through binary from the 19 digits the short path declines.
#pragma once

#include "Number.h"

#include <string>

namespace qorvevm::number {

std::string longProduct(const NumberReading &left, const NumberReading &right);

} // namespace qorvevm::number
