// SPDX-License-Identifier: MIT
// sqrt and ^ held against an independent computation: GMP's integer root and power on the
// operands scaled to integers, at more digits than the answer keeps, rounded half to even here.
// The answers must equal the oracle's value and keep to 32 significant digits where they round.
#include "Number.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

namespace number = qorvevm::number;

mpz_class powerOfTen(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

long digitCount(const mpz_class &value)
{
    return static_cast<long>(mpz_class(abs(value)).get_str().size());
}

// value × 10^-scale, with the true value a little above it when inexact, rounded half to even to
// 32 significant digits, as the text "digits e exponent".
std::string rounded(const mpz_class &value, long scale, bool inexact)
{
    const long drop = digitCount(value) - 32;
    if (drop <= 0)
        return value.get_str() + "e" + std::to_string(-scale);
    mpz_class kept;
    mpz_class rest;
    const mpz_class unit = powerOfTen(drop);
    mpz_tdiv_qr(kept.get_mpz_t(), rest.get_mpz_t(), value.get_mpz_t(), unit.get_mpz_t());
    const int half = cmp(2 * rest, unit);
    if (half > 0 || (half == 0 && (inexact || mpz_odd_p(kept.get_mpz_t()))))
        ++kept;
    return kept.get_str() + "e" + std::to_string(drop - scale);
}

// The root of digits × 10^exponent from an integer at least 80 digits long.
std::string oracleRoot(const mpz_class &digits, long exponent)
{
    long half = std::max<long>((-exponent + 1) / 2, 0);
    half = std::max(half, (80 - digitCount(digits) - exponent + 1) / 2);
    const mpz_class scaled = digits * powerOfTen(exponent + 2 * half);
    mpz_class root;
    mpz_class rest;
    mpz_sqrtrem(root.get_mpz_t(), rest.get_mpz_t(), scaled.get_mpz_t());
    return rounded(root, half, rest != 0);
}

// (±digits × 10^exponent) ^ power, exact, or its 32-digit reciprocal for a negative power.
std::string oraclePower(const mpz_class &digits, long exponent, long power)
{
    mpz_class raised;
    mpz_pow_ui(raised.get_mpz_t(), digits.get_mpz_t(), static_cast<unsigned long>(std::abs(power)));
    if (power >= 0)
        return raised.get_str() + "e" + std::to_string(exponent * power);
    const long scale = digitCount(raised) + 40;
    mpz_class quotient;
    mpz_class rest;
    const mpz_class numerator = powerOfTen(scale);
    const mpz_class magnitude = abs(raised);
    mpz_tdiv_qr(
        quotient.get_mpz_t(), rest.get_mpz_t(), numerator.get_mpz_t(), magnitude.get_mpz_t());
    const std::string reciprocal = rounded(quotient, scale - exponent * power, rest != 0);
    return raised < 0 ? "-" + reciprocal : reciprocal;
}

long significantDigits(const std::string &text)
{
    const std::string mantissa = text.substr(0, text.find('e'));
    std::string digits;
    for (const char character : mantissa)
        if (character >= '0' && character <= '9')
            digits += character;
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t last = digits.find_last_not_of('0');
    return first == std::string::npos ? 0 : static_cast<long>(last - first + 1);
}

class Operands {
public:
    mpz_class digits(int longest)
    {
        const int count = std::uniform_int_distribution<int>(1, longest)(m_random);
        std::string text(1, static_cast<char>('1' + m_random() % 9));
        for (int index = 1; index < count; ++index)
            text += static_cast<char>('0' + m_random() % 10);
        return mpz_class(text);
    }
    long between(long low, long high)
    {
        return std::uniform_int_distribution<long>(low, high)(m_random);
    }

private:
    std::mt19937_64 m_random { 20261225 };
};

TEST(RootOracle, EveryRootIsTheNearest32DigitValue)
{
    Operands operands;
    for (int trial = 0; trial < 3000; ++trial) {
        mpz_class digits = operands.digits(70);
        if (trial % 3 == 0)
            digits *= digits; // exact roots, of up to 140 digits
        const long exponent = 2 * operands.between(-30, 30) + (trial % 5 == 0 ? 1 : 0);
        const std::string text = digits.get_str() + "e" + std::to_string(exponent);
        const std::string answer = number::squareRoot(text);
        const std::string expected = oracleRoot(digits, exponent);
        ASSERT_EQ(number::compare(answer, expected), 0)
            << "sqrt " << text << " = " << answer << ", the oracle says " << expected;
        ASSERT_LE(significantDigits(answer), 32) << "sqrt " << text << " = " << answer;
    }
}

TEST(PowerOracle, EveryPowerIsExactOrTheNearest32DigitReciprocal)
{
    Operands operands;
    for (int trial = 0; trial < 3000; ++trial) {
        mpz_class digits = operands.digits(30);
        if (trial % 2 == 0)
            digits = -digits;
        const long exponent = operands.between(-20, 20);
        const long power = operands.between(-30, 40);
        const std::string base = digits.get_str() + "e" + std::to_string(exponent);
        const std::string answer = number::power(base, std::to_string(power));
        const std::string expected = oraclePower(digits, exponent, power);
        ASSERT_EQ(number::compare(answer, expected), 0)
            << base << " ^ " << power << " = " << answer << ", the oracle says " << expected;
        if (power >= 0)
            ASSERT_EQ(answer.find('e'), std::string::npos) << base << " ^ " << power;
        else
            ASSERT_LE(significantDigits(answer), 32) << base << " ^ " << power;
    }
}

} // namespace
