// SPDX-License-Identifier: MIT
// The written form of a number: where its sign, digits and exponent stand. No values, no bounds.
#pragma once

#include <optional>
#include <string_view>

namespace qorvevm::number {

struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// The parts of a text of the number form, or nullopt when it is not one.
std::optional<NumberParts> scanNumber(std::string_view text);

} // namespace qorvevm::number
