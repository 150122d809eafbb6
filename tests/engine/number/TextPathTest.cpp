// SPDX-License-Identifier: MIT
// Comparison, unary minus and the canonical form read number texts by their digits alone; their
// answers and failures must be those of the general path through GMP values, in every form.
#include "GeneralPath.h"
#include "Number.h"
#include "Outcome.h"
#include "WrittenForms.h"

#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;

using enginetest::outcomeOf;

// Only the sign of a comparison is its answer.
std::string orderOf(int order)
{
    // A result of 7 gives 1 - 0 and so "1", -3 gives "-1" and equality gives "0".
    return std::to_string((order > 0) - (order < 0));
}

void expectSameComparison(const std::string &left, const std::string &right)
{
    // Each call is passed as a lambda so that outcomeOf runs it, and a failure on one path can be
    // held against the outcome of the other. The message cuts both texts to 80 characters, since
    // some callers pass millions of digits.
    EXPECT_EQ(outcomeOf([&] { return orderOf(compare(left, right)); }), outcomeOf([&] {
        return orderOf(compareGenerally(left, right));
    })) << "compare \""
        << left.substr(0, 80) << "\" with \"" << right.substr(0, 80) << '"';
}

void expectSameRewrites(const std::string &text)
{
    EXPECT_EQ(outcomeOf([&] { return negate(text); }), outcomeOf([&] {
        return negateGenerally(text);
    })) << "negate \""
        << text.substr(0, 80) << '"';
    EXPECT_EQ(outcomeOf([&] { return normalize(text); }), outcomeOf([&] {
        return normalizeGenerally(text);
    })) << "normalize \""
        << text.substr(0, 80) << '"';
}

// Every written form, the exponent bounds, and texts that are not numbers.
const std::vector<std::string> forms {
    "0",
    "-0",
    "+0",
    "0.000",
    "-.0",
    "0.",
    "000",
    "0e5",
    "-0E-7",
    "0e1000000",
    "5",
    "-5",
    "+5",
    "5.",
    ".5",
    "-.5",
    "05.50",
    "0.050",
    "500",
    "5e2",
    "50E1",
    "0.5e3",
    ".005e+5",
    "-5000e-3",
    "5E-0001",
    "1e-7",
    "1e-8",
    "-1.5E-3",
    "12345678901234567890123",
    "-12345678901234567890.1230",
    "1234567890123456789012e-22",
    "00000000000000000000000000000001",
    "100000000000000000000000000000000000000",
    "1e38",
    "1E+38",
    "-99999999999999999999999999999999.99",
    "3.3333333333333333333333333333333e+49",
    "33333333333333333333333333333333000000000000000000",
    "-1.4285714285714285714285714285714e-11",
    "1e1000000",
    "-1e1000000",
    "1e-1000000",
    "10e999999",
    "0.1e-999999",
    "-100e-1000000",
    "1e0000000000000000001000000",
    "1e1000001",
    "-1e-1000001",
    "0e1000001",
    "1e99999999999999999999999",
    "",
    "abc",
    "--5",
    "1e",
    "1e+",
    " 5",
    "5 ",
    ".",
    "-",
    "e5",
    "1.2.3",
    "0x10",
    "<5>",
};

TEST(TextPath, ComparesEveryFormAsTheGeneralPath)
{
    // Runs the full square, so each pair is compared in both orders, each form meets itself, and a
    // text that is no number appears on either side.
    for (const std::string &left : forms)
        for (const std::string &right : forms)
            expectSameComparison(left, right);
}

TEST(TextPath, RewritesEveryFormAsTheGeneralPath)
{
    for (const std::string &text : forms)
        expectSameRewrites(text);
}

TEST(TextPath, KeepsTheBoundsOfLongTexts)
{
    // Worth zero, yet one digit past the bound of 2,000,000, so the count of written digits
    // matters here and not the value.
    const std::string pastTheDigitBound(2'000'001, '0');
    // Both the 1,500,001 digits and the exponent are within their bounds, but together they put
    // the last digit 2,500,001 places after the point.
    const std::string writtenPastTheBound = "." + std::string(1'500'000, '0') + "1e-1000000";
    // 1,000,000 nines, 999,999 zeros and the final 1 make exactly 2,000,000 digits, the most that
    // is still accepted.
    const std::string longest
        = "-" + std::string(1'000'000, '9') + "." + std::string(999'999, '0') + "1";
    for (const std::string &text : { pastTheDigitBound, writtenPastTheBound, longest }) {
        expectSameRewrites(text);
        // The "x" pairs a long text with one that is no number, in both orders, so the paths must
        // also agree when both operands are bad.
        for (const char *other : { "1", "-1e1000000", "x" }) {
            expectSameComparison(text, other);
            expectSameComparison(other, text);
        }
    }
}

// Millions of digits alike up to the last one, or the same value written apart.
TEST(TextPath, ComparesMillionDigitNumbersToTheLastDigit)
{
    std::mt19937 generator(41);
    const std::string digits = randomDigits(1'000'000, generator);
    std::string lastDiffers = digits;
    // A 9 turns into 8 and any other digit into 9, so the last digit is sure to change.
    lastDiffers.back() = lastDiffers.back() == '9' ? '8' : '9';
    // The exponent moves the point right across all 1,000,000 digits, leaving only "000" behind
    // it, so the value equals digits.
    const std::string writtenApart = "0." + digits + "000e1000000";
    for (const std::string &other : { digits, lastDiffers, writtenApart, digits + ".5" })
        expectSameComparison(digits, other);
    expectSameRewrites(writtenApart);
}

// Values near each other: the same one written apart, the last digit changed, one more digit,
// a place up or down, the other sign.
std::vector<WrittenValue> neighboursOf(const WrittenValue &value)
{
    // Entry 0 stays an unchanged copy, to be written in another form and still compare equal.
    // Digits must not be empty, as the last one is read below.
    std::vector<WrittenValue> neighbours(5, value);
    char &last = neighbours[1].digits.back();
    last = last == '9' ? '8' : static_cast<char>(last + 1);
    // The added digit and the lowered exponent belong together: 12 becomes 121 × 10^-1, or 12.1,
    // which is close to the value and not ten times it.
    neighbours[2].digits += '1';
    --neighbours[2].exponent;
    ++neighbours[3].exponent;
    // randomDigits never starts with zero, so the value is not zero and flipping the sign always
    // changes it.
    neighbours[4].negative = !value.negative;
    return neighbours;
}

WrittenValue randomValue(std::mt19937 &generator)
{
    const int length = std::bernoulli_distribution(0.05)(generator)
        ? 500
        : std::uniform_int_distribution<int>(1, 60)(generator);
    // The top stops at 999,000 because writtenAs raises the exponent by the digits it puts after
    // the point, at most 505 here, and a neighbour adds one more. The bottom has no such margin,
    // so a written exponent can fall below -1,000,000, where both paths must still agree.
    const std::int64_t exponent = std::bernoulli_distribution(0.05)(generator)
        ? std::uniform_int_distribution<std::int64_t>(-1'000'000, 999'000)(generator)
        : std::uniform_int_distribution<std::int64_t>(-40, 40)(generator);
    // Braced initialisers are evaluated left to right, so the sign is drawn before the digits and
    // a seed repeats the same values.
    return { std::bernoulli_distribution(0.5)(generator), randomDigits(length, generator),
        exponent };
}

TEST(TextPath, AgreesWithTheGeneralPathOnNearValues)
{
    std::mt19937 generator(20270105);
    for (int count = 0; count < 2000; ++count) {
        const WrittenValue value = randomValue(generator);
        const std::string text = writtenAs(value, generator);
        expectSameRewrites(text);
        for (const WrittenValue &neighbour : neighboursOf(value))
            expectSameComparison(text, writtenAs(neighbour, generator));
        // The expectations inside the helpers do not end the test, so this stops at the first
        // value that fails instead of reporting up to 2000.
        if (HasFailure())
            return;
    }
}

} // namespace
