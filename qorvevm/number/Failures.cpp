// SPDX-License-Identifier: MIT
// Throws the number failures with their texts.
#include "Failures.h"

#include "Bounds.h"
#include "Failure.h"
#include "Quoted.h"

namespace qorvevm::number {

// Each function builds its message and throws it as a Failure on every path, since returning from
// a [[noreturn]] function is undefined; the limits quoted come from the same constants the callers
// check against.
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

// writeRounded checks the leading digit's exponent, so 123 × 10^5 counts as 7; both ends of the
// range are still accepted.
void failResultExponent()
{
    throw Failure("The result's exponent is out of range (-" + std::to_string(maximumExponent)
        + " to " + std::to_string(maximumExponent) + ")");
}

void failDivisionByZero(bool dividendIsZero)
{
    // 0 / 0 gets this text, 5 / 0 the one below; estimatedQuotient tests the divisor before its
    // shortcut for a zero dividend.
    if (dividendIsZero)
        throw Failure("Result is undefined");
    throw Failure("Cannot divide by zero");
}

void failNegativeRoot(std::string_view text)
{
    throw Failure("The square root of the negative number " + quoted(text) + " is not a number");
}

void failNotWholeExponent(std::string_view text)
{
    throw Failure("The exponent " + quoted(text) + " is not a whole number");
}

} // namespace qorvevm::number
