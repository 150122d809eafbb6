// Turns decimals into text with mpz_get_str and one pass over the digits.
#include "DecimalFormat.h"

#include "Bounds.h"
#include "Failures.h"

#include <cstring>

namespace qorvevm::number {

namespace {

// The digits of the coefficient, with its sign.
std::string signedDigits(const mpz_class &coefficient)
{
    std::string text(digitsAtMost(coefficient) + 2, '\0');
    mpz_get_str(text.data(), 10, coefficient.get_mpz_t());
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Drops trailing zeros of the digits, at most the given count; answers how many it dropped.
std::int64_t dropTrailingZeros(std::string &digits, std::int64_t atMost)
{
    std::int64_t dropped = 0;
    while (dropped < atMost && digits.back() == '0') {
        digits.pop_back();
        ++dropped;
    }
    return dropped;
}

// The digits with the point placed so that the value is digits × 10^exponent, exponent < 0.
std::string withPoint(std::string digits, bool negative, std::int64_t exponent)
{
    const std::int64_t digitCount = static_cast<std::int64_t>(digits.size()) - (negative ? 1 : 0);
    const std::int64_t integerDigits = digitCount + exponent;
    const std::int64_t writtenDigits
        = integerDigits > 0 ? digitCount : 1 - integerDigits + digitCount;
    if (writtenDigits > maximumDigits)
        failResultDigits();
    if (integerDigits > 0) {
        digits.insert(digits.size() + exponent, 1, '.');
        return digits;
    }
    std::string text = negative ? "-0." : "0.";
    text.append(-integerDigits, '0');
    text.append(digits, negative ? 1 : 0);
    return text;
}

} // namespace

std::string writePlain(const Decimal &value)
{
    const int sign = sgn(value.coefficient);
    if (sign == 0)
        return "0";
    // The written digits are at least those before the point; check them before any text exists.
    if (digitsAtLeast(value.coefficient) + value.exponent > maximumDigits)
        failResultDigits();
    std::string digits = signedDigits(value.coefficient);
    if (value.exponent >= 0) {
        if (static_cast<std::int64_t>(digits.size()) - (sign < 0) + value.exponent > maximumDigits)
            failResultDigits();
        digits.append(value.exponent, '0');
        return digits;
    }
    const std::int64_t exponent = value.exponent + dropTrailingZeros(digits, -value.exponent);
    if (exponent == 0)
        return digits;
    return withPoint(std::move(digits), sign < 0, exponent);
}

std::string writeRounded(const Decimal &value)
{
    const int sign = sgn(value.coefficient);
    if (sign == 0)
        return "0";
    std::string digits = signedDigits(abs(value.coefficient));
    const std::int64_t exponent = value.exponent + dropTrailingZeros(digits, digits.size() - 1);
    const std::int64_t leadingExponent = static_cast<std::int64_t>(digits.size()) - 1 + exponent;
    if (leadingExponent >= -7 && leadingExponent <= quotientPrecision - 1)
        return writePlain(value);
    if (leadingExponent > maximumExponent || leadingExponent < -maximumExponent)
        failResultExponent();
    std::string text = sign < 0 ? "-" : "";
    text += digits.front();
    if (digits.size() > 1)
        text.append(".").append(digits, 1);
    text += leadingExponent < 0 ? "e-" : "e+";
    text += std::to_string(leadingExponent < 0 ? -leadingExponent : leadingExponent);
    return text;
}

} // namespace qorvevm::number
