// SPDX-License-Identifier: MIT
// Reads a number text in one pass: sign, digit runs eight bytes at a time, point, exponent, and
// the bounds on the way. Values are made elsewhere, from the reading.
#include "NumberText.h"

#include "Bounds.h"
#include "Failures.h"

#include <cstring>

namespace qorvevm::number {

namespace {

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool isSign(char character)
{
    return character == '+' || character == '-';
}

// The high bit of each byte of the word that is no digit: a byte below '0' borrows, one above
// '9' reaches 0x80 once 0x46 is added. A carry or borrow out of a non-digit byte can mark the
// bytes above it, never the first non-digit itself, so the lowest mark is exact.
std::uint64_t nonDigitMarks(std::uint64_t word)
{
    constexpr std::uint64_t zeros = 0x3030303030303030;
    constexpr std::uint64_t pastNine = 0x4646464646464646;
    constexpr std::uint64_t highBits = 0x8080808080808080;
    return ((word - zeros) | (word + pastNine)) & highBits;
}

// The end of the run of digits from start. Long numbers are read here, so whole words are
// checked at once; a short text never leaves the byte loop.
std::size_t digitRunEnd(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest");
    while (end + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + end, sizeof word);
        if (const std::uint64_t marks = nonDigitMarks(word))
            return end + static_cast<std::size_t>(__builtin_ctzll(marks)) / 8;
        end += sizeof word;
    }
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end;
}

// Leading zeros are skipped, so a long run of them is no overflow; more than seven digits are
// past the bound anyway.
std::int64_t exponentValue(std::string_view digits, bool &pastTheBound)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    constexpr std::size_t longestExponent = 7;
    std::int64_t exponent = 0;
    if (digits.size() <= longestExponent)
        for (const char digit : digits)
            exponent = exponent * 10 + (digit - '0');
    pastTheBound = digits.size() > longestExponent || exponent > maximumExponent;
    return pastTheBound ? maximumExponent + 1 : exponent;
}

// The exponent part from position on: nothing, or e/E, an optional sign, digits to the end.
bool readExponent(
    std::string_view text, std::size_t position, NumberReading &reading, bool &pastTheBound)
{
    if (position == text.size())
        return true;
    if (text[position] != 'e' && text[position] != 'E')
        return false;
    ++position;
    const bool negative = position < text.size() && text[position] == '-';
    if (position < text.size() && isSign(text[position]))
        ++position;
    const std::size_t end = digitRunEnd(text, position);
    if (end == position || end != text.size())
        return false;
    reading.exponentWritten = true;
    const std::int64_t exponent = exponentValue(text.substr(position), pastTheBound);
    reading.exponent = negative ? -exponent : exponent;
    return true;
}

} // namespace

// One named reading, returned in place: a copy of it, narrow fields stored and then read wide,
// would cost more than reading a short text.
NumberReading readNumber(std::string_view text)
{
    NumberReading reading;
    reading.text = text;
    std::size_t position = 0;
    if (!text.empty() && isSign(text.front())) {
        reading.negative = text.front() == '-';
        position = 1;
    }
    std::size_t end = digitRunEnd(text, position);
    reading.integerDigits = text.substr(position, end - position);
    if (end < text.size() && text[end] == '.') {
        position = end + 1;
        end = digitRunEnd(text, position);
        reading.fractionDigits = text.substr(position, end - position);
    }
    bool exponentPastTheBound = false;
    if (reading.digitCount() == 0 || !readExponent(text, end, reading, exponentPastTheBound)) {
        reading = NumberReading {};
        reading.text = text;
    } else if (reading.digitCount() > static_cast<std::size_t>(maximumDigits)) {
        reading.form = NumberReading::Form::TooManyDigits;
    } else if (exponentPastTheBound) {
        reading.form = NumberReading::Form::ExponentOutOfRange;
    } else {
        reading.form = NumberReading::Form::Number;
    }
    return reading;
}

void requireWithinBounds(const NumberReading &reading)
{
    switch (reading.form) {
    case NumberReading::Form::Number:
        return;
    case NumberReading::Form::NotANumber:
        failNotANumber(reading.text);
    case NumberReading::Form::TooManyDigits:
        failInputDigits();
    case NumberReading::Form::ExponentOutOfRange:
        failInputExponent(reading.text);
    }
}

} // namespace qorvevm::number
