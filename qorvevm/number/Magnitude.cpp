// SPDX-License-Identifier: MIT
// The magnitude, sign and whole value of a number text, each read from its digits in place.
#include "Number.h"

#include "Bounds.h"
#include "SignificantDigits.h"

namespace qorvevm::number {

std::string absolute(const NumberReading &reading)
{
    SignificantDigits value = readSignificant(reading);
    value.negative = false;
    return writePlain(value);
}

int sign(const NumberReading &reading)
{
    const SignificantDigits value = readSignificant(reading);
    if (value.isZero())
        return 0;
    return value.negative ? -1 : 1;
}

// A text past the input bounds is no whole number here; the caller's message quotes it.
std::optional<std::int64_t> wholeValue(const NumberReading &reading, std::int64_t ceiling)
{
    if (!reading.isWithinBounds())
        return std::nullopt;
    const SignificantDigits value = readSignificant(reading);
    if (value.isZero())
        return 0;
    if (value.exponent < 0)
        return std::nullopt;
    // Past 18 digits the magnitude is past any ceiling an int64 can hold.
    constexpr std::int64_t longestExact = 18;
    const auto places = static_cast<std::int64_t>(value.size()) + value.exponent;
    std::int64_t magnitude = ceiling;
    if (places <= longestExact) {
        magnitude = 0;
        for (std::size_t index = 0; index < value.size(); ++index)
            magnitude = magnitude * 10 + (value.runFrom(index).front() - '0');
        for (std::int64_t zero = 0; zero < value.exponent; ++zero)
            magnitude *= 10;
        magnitude = std::min(magnitude, ceiling);
    }
    return value.negative ? -magnitude : magnitude;
}

std::string absolute(std::string_view text)
{
    return absolute(readNumber(text));
}

int sign(std::string_view text)
{
    return sign(readNumber(text));
}

std::optional<std::int64_t> wholeValue(std::string_view text, std::int64_t ceiling)
{
    return wholeValue(readNumber(text), ceiling);
}

} // namespace qorvevm::number
