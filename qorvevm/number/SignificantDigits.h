// SPDX-License-Identifier: MIT
// A number text checked against the input bounds and seen as its significant digits and their
// place, without converting them: comparison, negation and long dividends need no more.
#pragma once

#include "Number.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qorvevm::number {

// value = ±digits × 10^exponent, the digits without leading or trailing zeros, none for zero.
// They can straddle the point, so they are two runs of the text: before it, then after it.
struct SignificantDigits {
    bool negative = false;
    std::string_view beforePoint;
    std::string_view afterPoint;
    std::int64_t exponent = 0;

    std::size_t size() const { return beforePoint.size() + afterPoint.size(); }
    bool isZero() const { return size() == 0; }
    // The longest single run of digits that starts at this index.
    std::string_view runFrom(std::size_t index) const;
    // The first count digits as one text.
    std::string leading(std::size_t count) const;
};

// Throws Failure for a reading that is no number or past a bound; otherwise looks only at its
// leading and trailing zeros.
SignificantDigits readSignificant(const NumberReading &reading);
SignificantDigits readSignificant(std::string_view text);

// Negative, zero or positive as left is below, equal to or above right.
int compare(const SignificantDigits &left, const SignificantDigits &right);

// The exact value as writePlain writes it. Throws Failure past the digit bound.
std::string writePlain(const SignificantDigits &value);

} // namespace qorvevm::number
