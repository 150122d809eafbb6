// SPDX-License-Identifier: MIT
// The square root from the leading digits alone: the root of a 67- to 70-digit integer P has 34
// or 35 digits s, and the digits of the number past P only move the root within (s, s + 1). Such
// a root ends in a digit 1 past s, which never makes a tie, so the quotient rounding rounds it as
// the true root rounds. An exact root is rounded, or not, by the same rounding.
#include "Number.h"

#include "DecimalFormat.h"
#include "Failures.h"
#include "Quotient.h"
#include "SignificantDigits.h"

namespace qorvevm::number {

namespace {

constexpr std::size_t leadingDigits = 70;
constexpr std::size_t fewestDigits = 67;

struct Radicand {
    mpz_class digits; // an even number of places below the number's own
    std::int64_t exponent = 0; // even
    bool exact = true; // no digit of the number was left out
};

Radicand radicandOf(const SignificantDigits &value)
{
    const std::size_t taken = std::min(value.size(), leadingDigits);
    Radicand radicand;
    radicand.exact = taken == value.size();
    radicand.exponent = value.exponent + static_cast<std::int64_t>(value.size() - taken);
    std::string digits = value.leading(taken);
    if (radicand.exponent % 2 != 0) {
        digits += '0';
        --radicand.exponent;
    }
    while (digits.size() < fewestDigits) {
        digits += "00";
        radicand.exponent -= 2;
    }
    radicand.digits.set_str(digits, 10);
    return radicand;
}

} // namespace

std::string squareRoot(const NumberReading &reading)
{
    const SignificantDigits value = readSignificant(reading);
    if (value.isZero())
        return "0";
    if (value.negative)
        failNegativeRoot(reading.text);
    const Radicand radicand = radicandOf(value);
    Decimal root;
    mpz_class rest;
    mpz_sqrtrem(root.coefficient.get_mpz_t(), rest.get_mpz_t(), radicand.digits.get_mpz_t());
    root.exponent = radicand.exponent / 2;
    if (!radicand.exact || rest != 0) {
        root.coefficient = root.coefficient * 10 + 1;
        --root.exponent;
    }
    const Quotient rounded = divide(root, Decimal { 1, 0 });
    return rounded.rounded ? writeRounded(rounded.value) : writePlain(rounded.value);
}

std::string squareRoot(std::string_view text)
{
    return squareRoot(readNumber(text));
}

} // namespace qorvevm::number
