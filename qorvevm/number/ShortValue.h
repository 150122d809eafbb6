// SPDX-License-Identifier: MIT
// A short plain number text (at most 18 digits, no exponent) as a 64-bit coefficient: what the
// fast path computes on. Longer texts, exponents and non-numbers are not short.
#pragma once

#include "Number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qorvevm::number {

// 18 digits stay below 10^18, so any two align and add within 64 bits or overflow visibly.
inline constexpr int longestShort = 18;

inline constexpr std::array<std::int64_t, longestShort + 1> shortPowersOfTen = [] {
    std::array<std::int64_t, longestShort + 1> powers {};
    powers[0] = 1;
    for (std::size_t index = 1; index < powers.size(); ++index)
        powers[index] = powers[index - 1] * 10;
    return powers;
}();

// value = coefficient × 10^exponent, -18 <= exponent <= 0.
struct ShortValue {
    std::int64_t coefficient = 0;
    std::int64_t exponent = 0;
};

std::optional<ShortValue> readShort(const NumberReading &reading);
std::optional<ShortValue> readShort(std::string_view text);

// The plain text of coefficient × 10^exponent, as the general path writes it.
std::string writeShort(std::int64_t coefficient, std::int64_t exponent);

} // namespace qorvevm::number
