// SPDX-License-Identifier: MIT
// Reads and writes limbs eight digits at a time: one 64-bit load and three multiplications turn
// eight characters into their value, and a pair table writes two digits a store.
#include "DecimalLimbs.h"

#include <array>
#include <cstring>

namespace qorvevm::number {

namespace {

constexpr std::uint64_t halfLimbBase = 100'000'000;

// The value of eight digit characters, the first the most significant (little-endian loads).
std::uint64_t eightDigits(const char *characters)
{
    std::uint64_t word = 0;
    std::memcpy(&word, characters, sizeof word);
    word = (word & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8; // pairs of digits
    word = (word & 0x00FF00FF00FF00FF) * 6553601 >> 16; // fours
    return (word & 0x0000FFFF0000FFFF) * 42949672960001 >> 32 & 0xFFFFFFFF;
}

std::uint64_t fewDigits(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    return value;
}

constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs {};
    for (int value = 0; value < 100; ++value) {
        pairs[2 * value] = static_cast<char>('0' + value / 10);
        pairs[2 * value + 1] = static_cast<char>('0' + value % 10);
    }
    return pairs;
}();

// Writes the value, below 10^8, as exactly eight digits.
void writeEight(char *out, std::uint64_t value)
{
    for (int place = 6; place >= 0; place -= 2) {
        std::memcpy(out + place, &digitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
}

} // namespace

std::vector<mp_limb_t> slotsOf(std::string_view digits)
{
    const std::size_t limbs = (digits.size() + limbDigits - 1) / limbDigits;
    std::vector<mp_limb_t> slots(2 * limbs, 0);
    std::size_t end = digits.size();
    for (std::size_t limb = 0; limb < limbs; ++limb, end -= limbDigits) {
        if (end < limbDigits) {
            slots[2 * limb] = fewDigits(digits.substr(0, end));
            break;
        }
        const char *first = digits.data() + end - limbDigits;
        slots[2 * limb] = eightDigits(first) * halfLimbBase + eightDigits(first + 8);
    }
    return slots;
}

void appendDigits(std::string &text, const std::vector<std::uint64_t> &limbs)
{
    std::size_t top = limbs.size();
    while (top > 0 && limbs[top - 1] == 0)
        --top;
    if (top == 0)
        return;
    text += std::to_string(limbs[top - 1]);
    std::size_t at = text.size();
    text.resize(at + (top - 1) * limbDigits);
    for (std::size_t limb = top - 1; limb-- > 0; at += limbDigits) {
        writeEight(&text[at], limbs[limb] / halfLimbBase);
        writeEight(&text[at + 8], limbs[limb] % halfLimbBase);
    }
}

} // namespace qorvevm::number
