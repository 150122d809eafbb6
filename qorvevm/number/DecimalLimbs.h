// SPDX-License-Identifier: MIT
// Digit texts as limbs of 16 decimal digits and back, each way in one pass. The limbs stand in
// the low words of two-word slots, so that one binary multiplication of two such arrays sums
// every column of the decimal product in its own slot without overflow. No arithmetic here.
#pragma once

#include <cstdint>
#include <gmp.h>
#include <string>
#include <string_view>
#include <vector>

namespace qorvevm::number {

inline constexpr int limbDigits = 16;
inline constexpr std::uint64_t limbBase = 10'000'000'000'000'000;

static_assert(GMP_NUMB_BITS == 64, "the slots are two 64-bit words");

// The digits (only '0' to '9', at least one) as slots, the least significant limb first.
std::vector<mp_limb_t> slotsOf(std::string_view digits);

// Appends the limbs (the most significant last, each below limbBase) as digits, without leading
// zeros; nothing when they are all zero.
void appendDigits(std::string &text, const std::vector<std::uint64_t> &limbs);

} // namespace qorvevm::number
