// SPDX-License-Identifier: MIT
// The sum is built in one buffer of the terms' aligned places: the larger magnitude is copied in,
// the other added or subtracted in place. Eight ASCII digits are one 64-bit word, read with the
// lowest place in the lowest byte. A borrow then runs between bytes as in binary, and so does a
// carry once each byte is biased by 246; 246 comes out of the bytes left above nine: those that
// passed no carry on, or that borrowed.
#include "DigitSum.h"

#include "Bounds.h"
#include "DecimalFormat.h"

#include <algorithm>
#include <cstring>

namespace qorvevm::number {

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

constexpr std::uint64_t eachByte = 0x0101010101010101;
constexpr std::uint64_t asciiZeros = 0x30 * eachByte;
// 246 + digit overflows a byte exactly when the digit is ten or more.
constexpr std::uint64_t excess = 0xF6 * eachByte;
constexpr std::size_t wordDigits = sizeof(std::uint64_t);

std::uint64_t loadDigits(const char *text)
{
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    return __builtin_bswap64(word) - asciiZeros;
}

void storeDigits(char *text, std::uint64_t digits)
{
    const std::uint64_t word = __builtin_bswap64(digits + asciiZeros);
    std::memcpy(text, &word, sizeof word);
}

// Bytes that passed a carry or borrow on: the bit that entered the next byte, and the word's
// own carry for the top one.
std::uint64_t passedOn(std::uint64_t left, std::uint64_t right, std::uint64_t result, bool top)
{
    return (((left ^ right ^ result) >> 8) & eachByte) | (static_cast<std::uint64_t>(top) << 56);
}

// target += digits of the same length, carry in and out.
bool addWord(char *target, const char *digits, bool carry)
{
    const std::uint64_t left = loadDigits(target) + excess;
    const std::uint64_t right = loadDigits(digits);
    const WideUnsigned sum = static_cast<WideUnsigned>(left) + right + carry;
    const auto result = static_cast<std::uint64_t>(sum);
    const bool carryOut = (sum >> 64) != 0;
    const std::uint64_t kept = ~passedOn(left, right, result, carryOut) & eachByte;
    storeDigits(target, result - 0xF6 * kept);
    return carryOut;
}

// target -= digits of the same length, borrow in and out.
bool subtractWord(char *target, const char *digits, bool borrow)
{
    const std::uint64_t left = loadDigits(target);
    const std::uint64_t right = loadDigits(digits);
    const WideUnsigned difference = static_cast<WideUnsigned>(left) - right - borrow;
    const auto result = static_cast<std::uint64_t>(difference);
    const bool borrowOut = (difference >> 64) != 0;
    storeDigits(target, result - 0xF6 * passedOn(left, right, result, borrowOut));
    return borrowOut;
}

bool addDigit(char &target, char digit, bool carry)
{
    const int sum = (target - '0') + (digit - '0') + carry;
    target = static_cast<char>('0' + sum % 10);
    return sum >= 10;
}

bool subtractDigit(char &target, char digit, bool borrow)
{
    const int difference = (target - '0') - (digit - '0') - borrow;
    target = static_cast<char>('0' + (difference + 10) % 10);
    return difference < 0;
}

// Combines a run of digits into the target of the same length from its last place up.
bool combineRun(char *target, std::string_view digits, bool carry, bool subtracting)
{
    std::size_t left = digits.size();
    for (; left >= wordDigits; left -= wordDigits) {
        char *word = target + left - wordDigits;
        const char *source = digits.data() + left - wordDigits;
        carry = subtracting ? subtractWord(word, source, carry) : addWord(word, source, carry);
    }
    while (left > 0) {
        --left;
        carry = subtracting ? subtractDigit(target[left], digits[left], carry)
                            : addDigit(target[left], digits[left], carry);
    }
    return carry;
}

// The carry or borrow goes on through the places above the term, where it stops at the first
// digit that is not a 9 (or 0); the buffer's carry place, or the larger term's leading digit,
// always stops it. A long run of them wraps a word at a time, never reading before start.
void passUp(const char *start, char *place, bool subtracting)
{
    const char wraps = subtracting ? '0' : '9';
    const char wrapped = subtracting ? '9' : '0';
    constexpr std::uint64_t eachWraps = 0x0101010101010101;
    const std::uint64_t wrappingWord = eachWraps * static_cast<unsigned char>(wraps);
    while (place - start >= static_cast<std::ptrdiff_t>(wordDigits)) {
        std::uint64_t word = 0;
        std::memcpy(&word, place - (wordDigits - 1), sizeof word);
        if (word != wrappingWord)
            break;
        std::memset(place - (wordDigits - 1), wrapped, wordDigits);
        place -= wordDigits;
    }
    for (; *place == wraps; --place)
        *place = wrapped;
    *place = static_cast<char>(*place + (subtracting ? -1 : 1));
}

std::int64_t topOf(const SignificantDigits &value)
{
    return static_cast<std::int64_t>(value.size()) + value.exponent;
}

// |left| < |right|.
bool isSmaller(SignificantDigits left, SignificantDigits right)
{
    left.negative = false;
    right.negative = false;
    return compare(left, right) < 0;
}

// The buffer of places top-1 down to lowest, with one place above for a carry, and one before it
// for the sign.
class PlaceBuffer {
public:
    // With room for the point, so placing it moves the digits but never copies them elsewhere.
    PlaceBuffer(std::int64_t top, std::int64_t lowest)
        : m_top(top)
        , m_lowest(lowest)
    {
        const auto places = static_cast<std::size_t>(top - lowest) + 2;
        m_digits.reserve(places + 1);
        m_digits.assign(places, '0');
    }

    char *at(std::int64_t place) { return m_digits.data() + 2 + (m_top - 1 - place); }

    void copy(const SignificantDigits &value)
    {
        // An empty run may view no text at all, which memcpy must not be given.
        char *first = at(topOf(value) - 1);
        if (!value.beforePoint.empty())
            std::memcpy(first, value.beforePoint.data(), value.beforePoint.size());
        if (!value.afterPoint.empty())
            std::memcpy(
                first + value.beforePoint.size(), value.afterPoint.data(), value.afterPoint.size());
    }

    void combine(const SignificantDigits &value, bool subtracting)
    {
        char *first = at(topOf(value) - 1);
        bool carry
            = combineRun(first + value.beforePoint.size(), value.afterPoint, false, subtracting);
        carry = combineRun(first, value.beforePoint, carry, subtracting);
        if (carry)
            passUp(m_digits.data(), first - 1, subtracting);
    }

    // The text of the digits with the sign, as the general path writes it.
    std::string written(bool negative) &&
    {
        const std::size_t first = std::min(m_digits.find_first_not_of('0', 1), m_digits.size());
        if (first == m_digits.size())
            return "0";
        const std::size_t start = negative ? first - 1 : first;
        if (negative)
            m_digits[start] = '-';
        m_digits.erase(0, start);
        return writePlain(DigitText { std::move(m_digits), m_lowest });
    }

private:
    std::int64_t m_top;
    std::int64_t m_lowest;
    std::string m_digits;
};

} // namespace

std::optional<std::string> digitSum(
    const SignificantDigits &left, const SignificantDigits &right, bool subtracting)
{
    SignificantDigits larger = left;
    SignificantDigits smaller = right;
    smaller.negative = smaller.negative != subtracting;
    if (smaller.isZero())
        return writePlain(larger);
    if (larger.isZero())
        return writePlain(smaller);
    const std::int64_t top = std::max(topOf(larger), topOf(smaller));
    const std::int64_t lowest = std::min(larger.exponent, smaller.exponent);
    if (top - lowest > maximumDigits)
        return std::nullopt;
    if (isSmaller(larger, smaller))
        std::swap(larger, smaller);
    PlaceBuffer places(top, lowest);
    places.copy(larger);
    places.combine(smaller, larger.negative != smaller.negative);
    return std::move(places).written(larger.negative);
}

} // namespace qorvevm::number
