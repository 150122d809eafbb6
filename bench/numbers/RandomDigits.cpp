// SPDX-License-Identifier: MIT
// Deterministic random digit texts.
#include "RandomDigits.h"

#include <random>

// Digits come from a generator seeded afresh on each call; count must be at least 1, because the
// first digit is always written.
std::string randomDigits(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    // Starts at 1, since a leading zero would shorten the number.
    std::uniform_int_distribution<int> leadingDigit(1, 9);
    std::string text(count, '0');
    text[0] = static_cast<char>('0' + leadingDigit(generator));
    for (std::size_t index = 1; index < count; ++index)
        text[index] = static_cast<char>('0' + digit(generator));
    return text;
}
