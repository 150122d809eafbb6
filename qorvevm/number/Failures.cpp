// SPDX-License-Identifier: MIT
// Throws the number failures with their texts.
#include "Failures.h"

#include "Bounds.h"
#include "Failure.h"

namespace qorvevm::number {

namespace {

// A message box cannot show a megabyte of text, so a long text is quoted by its start, cut where
// a UTF-8 character begins.
std::string quoted(std::string_view text)
{
    constexpr std::size_t longestQuote = 60;
    if (text.size() <= longestQuote)
        return "\"" + std::string(text) + "\"";
    std::size_t length = longestQuote;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return "\"" + std::string(text.substr(0, length)) + "...\"";
}

} // namespace

void failNotANumber(std::string_view text)
{
    if (text.empty())
        throw Failure("The empty text is not a number");
    throw Failure(quoted(text) + " is not a number");
}

void failInputDigits()
{
    throw Failure("The number has more than " + std::to_string(maximumDigits) + " digits");
}

void failInputExponent(std::string_view text)
{
    throw Failure("The exponent of " + quoted(text) + " is out of range (-"
        + std::to_string(maximumExponent) + " to " + std::to_string(maximumExponent) + ")");
}

void failResultDigits()
{
    throw Failure("The result has more than " + std::to_string(maximumDigits) + " digits");
}

void failResultExponent()
{
    throw Failure("The result's exponent is out of range (-" + std::to_string(maximumExponent)
        + " to " + std::to_string(maximumExponent) + ")");
}

void failDivisionByZero(bool dividendIsZero)
{
    if (dividendIsZero)
        throw Failure("Result is undefined");
    throw Failure("Cannot divide by zero");
}

} // namespace qorvevm::number
