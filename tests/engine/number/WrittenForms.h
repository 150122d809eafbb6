// SPDX-License-Identifier: MIT
// Random ways to write one value as a number text: sign, leading and trailing zeros, a point
// anywhere, an exponent in any case with any sign, so a fast path meets every form of input.
#pragma once

#include <cstdint>
#include <random>
#include <string>

// sign × digits × 10^exponent; digits are decimal, without sign, perhaps with leading zeros.
struct WrittenValue {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// The value written in a form picked at random; the same value whatever the form.
std::string writtenAs(const WrittenValue &value, std::mt19937 &generator);

// count random digits, the first one not zero.
std::string randomDigits(std::size_t count, std::mt19937 &generator);
