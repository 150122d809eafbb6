// SPDX-License-Identifier: MIT
// Turns values into text: digits come from mpz_get_str or the caller, then one pass places the
// point.
#include "DecimalFormat.h"

#include "Bounds.h"
#include "Failures.h"

#include <cstring>

namespace qorvevm::number {

namespace {

DigitText digitTextOf(const Decimal &value)
{
    DigitText text { std::string(digitsAtMost(value.coefficient) + 2, '\0'), value.exponent };
    mpz_get_str(text.digits.data(), 10, value.coefficient.get_mpz_t());
    text.digits.resize(std::strlen(text.digits.c_str()));
    return text;
}

bool isNegative(const DigitText &value)
{
    return value.digits.front() == '-';
}

std::int64_t digitCount(const DigitText &value)
{
    return static_cast<std::int64_t>(value.digits.size()) - (isNegative(value) ? 1 : 0);
}

// Drops trailing zeros, at most the given count, moving the exponent up to keep the value.
void dropTrailingZeros(DigitText &value, std::int64_t atMost)
{
    while (atMost > 0 && value.digits.back() == '0') {
        value.digits.pop_back();
        ++value.exponent;
        --atMost;
    }
}

// The digits with the point placed, for exponent < 0.
std::string withPoint(DigitText value)
{
    const std::int64_t digits = digitCount(value);
    const std::int64_t integerDigits = digits + value.exponent;
    const std::int64_t writtenDigits = integerDigits > 0 ? digits : 1 - integerDigits + digits;
    if (writtenDigits > maximumDigits)
        failResultDigits();
    if (integerDigits > 0) {
        value.digits.insert(value.digits.size() + value.exponent, 1, '.');
        return std::move(value.digits);
    }
    std::string text = isNegative(value) ? "-0." : "0.";
    text.append(-integerDigits, '0');
    text.append(value.digits, isNegative(value) ? 1 : 0);
    return text;
}

} // namespace

std::string writePlain(DigitText value)
{
    if (value.exponent >= 0) {
        if (digitCount(value) + value.exponent > maximumDigits)
            failResultDigits();
        value.digits.append(value.exponent, '0');
        return std::move(value.digits);
    }
    dropTrailingZeros(value, -value.exponent);
    if (value.exponent != 0)
        return withPoint(std::move(value));
    // A whole number once its zeros are dropped: the bound holds for it as for any other.
    if (digitCount(value) > maximumDigits)
        failResultDigits();
    return std::move(value.digits);
}

std::string writePlain(const Decimal &value)
{
    if (sgn(value.coefficient) == 0)
        return "0";
    // The written digits are at least those before the point; check them before any text exists.
    if (digitsAtLeast(value.coefficient) + value.exponent > maximumDigits)
        failResultDigits();
    return writePlain(digitTextOf(value));
}

std::string writeRounded(DigitText value)
{
    dropTrailingZeros(value, digitCount(value) - 1);
    const std::int64_t leadingExponent = digitCount(value) - 1 + value.exponent;
    if (leadingExponent >= -7 && leadingExponent <= quotientPrecision - 1)
        return writePlain(std::move(value));
    if (leadingExponent > maximumExponent || leadingExponent < -maximumExponent)
        failResultExponent();
    const std::size_t first = isNegative(value) ? 1 : 0;
    std::string text = value.digits.substr(0, first + 1);
    if (value.digits.size() > first + 1)
        text.append(".").append(value.digits, first + 1);
    text += leadingExponent < 0 ? "e-" : "e+";
    text += std::to_string(leadingExponent < 0 ? -leadingExponent : leadingExponent);
    return text;
}

std::string writeRounded(const Decimal &value)
{
    if (sgn(value.coefficient) == 0)
        return "0";
    return writeRounded(digitTextOf(value));
}

} // namespace qorvevm::number
