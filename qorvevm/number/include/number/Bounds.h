// SPDX-License-Identifier: MIT
// The size bounds of number texts and results; the checks live with the code that parses and
// writes.
#pragma once

#include <cstdint>

namespace qorvevm::number {

// Digits of an input's mantissa and of a written result. The product of two million-digit numbers
// fits, so does every result as an input again, and the worst alignment of two inputs stays a few
// megabytes; "1e1000000 * 1e1000000" is past it and fails before any work.
inline constexpr std::int64_t maximumDigits = 2'000'000;

// Far past any practical use, yet 10^exponent is at most a few hundred kilobytes, so expanding it
// for alignment stays cheap. The engine's own e-notation stays within it, so it reads back.
inline constexpr std::int64_t maximumExponent = 1'000'000;

// Significant digits of a quotient that does not end sooner.
inline constexpr int quotientPrecision = 32;

} // namespace qorvevm::number
