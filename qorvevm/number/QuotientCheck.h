// SPDX-License-Identifier: MIT
// Where a quotient lies against one rounding boundary, decided exactly: the divisor is multiplied
// by the boundary's few digits in decimal and the product compared with the dividend's digits,
// so the check costs a pass over each operand and nothing more. It does not estimate.
#pragma once

#include <cstdint>
#include <string_view>

namespace qorvevm::number {

// The sign of 2 × (dividend / divisor) × 10^scale − boundary × 10^place. The dividend and the
// divisor are digit texts without leading zeros, nonzero; so are the boundary's digits.
int compareWithBoundary(std::string_view dividend, std::string_view divisor, std::int64_t scale,
    std::string_view boundary, std::int64_t place);

} // namespace qorvevm::number
