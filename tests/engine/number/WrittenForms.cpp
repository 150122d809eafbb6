// SPDX-License-Identifier: MIT
// Writes values in random number forms for the differential tests.
#include "WrittenForms.h"

namespace {

// Spells a value as number text by padding its digits with zeros, cutting them at a random point
// and writing the exponent that makes up for both. Each random choice draws from the caller's
// generator, so the order of the draws is part of what a seed reproduces.
bool chance(std::mt19937 &generator, double probability)
{
    return std::bernoulli_distribution(probability)(generator);
}

int between(std::mt19937 &generator, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator);
}

std::string exponentText(std::int64_t exponent, std::mt19937 &generator)
{
    std::string text = chance(generator, 0.5) ? "e" : "E";
    if (exponent < 0)
        text += '-';
    else if (chance(generator, 0.3))
        text += '+';
    // The count may be 0, which appends nothing; otherwise 5 may come out as "e005".
    text.append(chance(generator, 0.2) ? between(generator, 1, 3) : 0, '0');
    return text + std::to_string(exponent < 0 ? -exponent : exponent);
}

} // namespace

std::string writtenAs(const WrittenValue &value, std::mt19937 &generator)
{
    const int trailingZeros = chance(generator, 0.3) ? between(generator, 1, 4) : 0;
    std::string digits = std::string(chance(generator, 0.3) ? between(generator, 1, 4) : 0, '0')
        + value.digits + std::string(trailingZeros, '0');
    // Digits before the point; all of them means no point, or a trailing one.
    const int beforePoint = between(generator, 0, static_cast<int>(digits.size()));
    // Trailing zeros lower the exponent and digits after the point raise it. For 12 × 10^0 padded
    // to "120" and cut after the 1, 0 - 1 + 3 - 1 gives 1, hence "1.20e1".
    const std::int64_t exponent
        = value.exponent - trailingZeros + static_cast<std::int64_t>(digits.size()) - beforePoint;
    std::string text = value.negative ? "-" : (chance(generator, 0.1) ? "+" : "");
    text += digits.substr(0, beforePoint);
    if (beforePoint < static_cast<int>(digits.size()) || chance(generator, 0.1))
        text += '.';
    text += digits.substr(beforePoint);
    if (exponent != 0 || chance(generator, 0.2))
        text += exponentText(exponent, generator);
    return text;
}

std::string randomDigits(std::size_t count, std::mt19937 &generator)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(count, '0');
    // Needs a count of at least 1, as the first digit is written unconditionally.
    digits[0] = static_cast<char>('1' + between(generator, 0, 8));
    for (std::size_t index = 1; index < count; ++index)
        digits[index] = static_cast<char>('0' + digit(generator));
    return digits;
}
