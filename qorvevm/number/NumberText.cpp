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

// The length of the leading run of digits. Long numbers are read here, so whole words are
// checked at once.
std::size_t digitRun(std::string_view text)
{
    std::size_t length = 0;
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest");
    while (length + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + length, sizeof word);
        if (const std::uint64_t marks = nonDigitMarks(word))
            return length + static_cast<std::size_t>(__builtin_ctzll(marks)) / 8;
        length += sizeof word;
    }
    while (length < text.size() && isDigit(text[length]))
        ++length;
    return length;
}

std::string_view takeDigits(std::string_view &text)
{
    const std::string_view digits = text.substr(0, digitRun(text));
    text.remove_prefix(digits.size());
    return digits;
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

// The exponent part after the mantissa: nothing, or e/E, an optional sign, digits to the end.
bool readExponent(std::string_view text, NumberReading &reading, bool &pastTheBound)
{
    if (text.empty())
        return true;
    if (text.front() != 'e' && text.front() != 'E')
        return false;
    text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && isSign(text.front()))
        text.remove_prefix(1);
    const std::string_view digits = takeDigits(text);
    if (digits.empty() || !text.empty())
        return false;
    reading.exponentWritten = true;
    const std::int64_t exponent = exponentValue(digits, pastTheBound);
    reading.exponent = negative ? -exponent : exponent;
    return true;
}

} // namespace

NumberReading readNumber(std::string_view text)
{
    NumberReading reading;
    reading.text = text;
    if (!text.empty() && isSign(text.front())) {
        reading.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    reading.integerDigits = takeDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        reading.fractionDigits = takeDigits(text);
    }
    bool exponentPastTheBound = false;
    if (reading.digitCount() == 0 || !readExponent(text, reading, exponentPastTheBound)) {
        NumberReading notANumber;
        notANumber.text = reading.text;
        return notANumber;
    }
    if (reading.digitCount() > static_cast<std::size_t>(maximumDigits))
        reading.form = NumberReading::Form::TooManyDigits;
    else if (exponentPastTheBound)
        reading.form = NumberReading::Form::ExponentOutOfRange;
    else
        reading.form = NumberReading::Form::Number;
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
