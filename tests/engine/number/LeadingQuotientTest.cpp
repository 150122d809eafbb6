// SPDX-License-Identifier: MIT
// A dividend far longer than its divisor is divided from its leading digits: the answer and the
// failures must be the general division's, above all where the quotient lies a hair's breadth
// from a rounding tie, from a quotient that ends, or from a carry into a new digit.
#include "LeadingQuotient.h"
#include "Failure.h"
#include "GeneralPath.h"
#include "Number.h"
#include "Outcome.h"
#include "WrittenForms.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;

using enginetest::outcomeOf;

// Whether the leading digits answered: nullopt when they failed.
std::optional<bool> answersFromLeadingDigits(
    const std::string &dividend, const std::string &divisor)
{
    // Tells declining from failing: an empty result means the division is left to the general
    // path, while a Failure means that the operands or the result were refused here.
    try {
        return leadingQuotient(dividend, divisor).has_value();
    } catch (const qorvevm::Failure &) {
        return std::nullopt;
    }
}

void expectGeneralQuotient(
    const std::string &dividend, const std::string &divisor, std::optional<bool> fromLeadingDigits)
{
    // Compares answers and failure messages alike. The texts are cut to 80 characters so that a
    // million-digit operand does not flood the report.
    EXPECT_EQ(outcomeOf([&] { return apply(Operator::Divide, dividend, divisor); }), outcomeOf([&] {
        return applyGenerally(Operator::Divide, dividend, divisor);
    })) << dividend.substr(0, 80)
        << " / " << divisor.substr(0, 80);
    // Checks the route as well as the answer. Without this, a leadingQuotient that declined
    // everything would still pass the comparison above.
    EXPECT_EQ(answersFromLeadingDigits(dividend, divisor), fromLeadingDigits)
        << dividend.substr(0, 80) << " / " << divisor.substr(0, 80)
        << ": the leading digits answered, declined (true, false) or failed (nullopt)";
}

struct QuotientCase {
    const char *name;
    std::string dividend;
    std::string divisor;
    // True when the leading digits must answer, false when they must decline, nullopt when they
    // must throw.
    std::optional<bool> fromLeadingDigits;
};

void PrintTo(const QuotientCase &quotient, std::ostream *out)
{
    *out << quotient.name;
}

class LeadingDigits : public testing::TestWithParam<QuotientCase> { };

TEST_P(LeadingDigits, DivideAsTheGeneralPath)
{
    expectGeneralQuotient(GetParam().dividend, GetParam().divisor, GetParam().fromLeadingDigits);
}

std::string nameOf(const testing::TestParamInfo<QuotientCase> &info)
{
    return info.param.name;
}

std::string repeated(std::string_view text, std::size_t count)
{
    std::string result;
    for (std::size_t index = 0; index < count; ++index)
        result += text;
    return result;
}

// Ends in 1, so all forty digits are significant: enough for the leading digits to answer over any
// divisor of up to six significant digits.
const std::string fortyDigits = "1234567890123456789012345678901234567891";

// The leading digits answer only when the dividend has over 33 more significant digits than the
// divisor, zeros at either end not counted. Over "3", 35 digits pass (35 > 34) and 34 do not. In
// the long cases the dividend's final zero drops out: 99 digits against 61 + 33 = 94 pass, 89 do
// not.
INSTANTIATE_TEST_SUITE_P(Lengths, LeadingDigits,
    testing::Values(
        QuotientCase { "ThirtyFiveDigitsOverOne", "1" + std::string(33, '0') + "1", "3", true },
        QuotientCase { "ThirtyFourDigitsOverOneGoTheGeneralWay", "1" + std::string(32, '0') + "1",
            "3", false },
        QuotientCase { "TrailingZerosDoNotCount", "1" + std::string(100, '0'), "3", false },
        QuotientCase { "LeadingZerosDoNotCount", std::string(100, '0') + "12345", "7", false },
        QuotientCase { "ZerosAroundThePointDoNotCount",
            std::string(50, '0') + "." + std::string(50, '0') + "123", "7", false },
        QuotientCase { "DivisorTrailingZerosDoNotCount", fortyDigits, "3000", true },
        QuotientCase {
            "LongDivisor", repeated("1234567890", 10), repeated("9876543210", 6) + "1", true },
        QuotientCase { "LongDivisorAlmostAsLong", repeated("1234567890", 9),
            repeated("9876543210", 6) + "1", false }),
    nameOf);

// The four cases named for the leading digit's place count it as in 0.41e-7. Their quotients are
// 4.1…e-8 and 4.1…e-9, then 1.2…e30 and 1.2…e31, one power of ten to each side of a change of
// notation. In the last case two exponents near the bound nearly cancel.
INSTANTIATE_TEST_SUITE_P(Forms, LeadingDigits,
    testing::Values(QuotientCase { "NegativeDividend", "-" + fortyDigits, "7", true },
        QuotientCase { "NegativeDivisor", fortyDigits, "-7", true },
        QuotientCase { "BothNegative", "-" + fortyDigits, "-7", true },
        QuotientCase { "PlusSigns", "+" + fortyDigits, "+7", true },
        QuotientCase {
            "PointInsideTheDividend", "12345678901234567890.12345678901234567891", "7", true },
        QuotientCase { "DivisorWithPointAndExponent", fortyDigits + "e-3", "-3.70E+5", true },
        QuotientCase { "LeadingDigitAtMinusSevenPlain", fortyDigits + "e-46", "3", true },
        QuotientCase { "LeadingDigitAtMinusEightInENotation", fortyDigits + "e-47", "3", true },
        QuotientCase { "LeadingDigitAtThirtyOnePlain", fortyDigits + "e-9", "1", true },
        QuotientCase { "LeadingDigitAtThirtyTwoInENotation", fortyDigits + "e-8", "1", true },
        QuotientCase { "FarExponents", fortyDigits + "e999999", "3e999990", true }),
    nameOf);

// Ties are judged after 32 digits. In the first case the 33rd digit is 4 followed by nines, in the
// second it is 5 with a lone 1 far behind, so only the distant digits settle the direction.
// 3·10^41 + 1 over 3 is 10^41 and a third: its leading digits look like a quotient that ends, but
// a remainder is left. Rounding 32 nines up gives a 1 followed by zeros, which moves the leading
// digit up one place.
INSTANTIATE_TEST_SUITE_P(Rounding, LeadingDigits,
    testing::Values(QuotientCase { "JustBelowTieRoundsDown",
                        "1" + std::string(31, '0') + "4" + std::string(10, '9'), "1", true },
        QuotientCase { "JustAboveTieRoundsUp",
            "1" + std::string(30, '0') + "15" + std::string(10, '0') + "1", "1", true },
        QuotientCase { "JustPastAnEndingQuotient", "3" + std::string(40, '0') + "1", "3", true },
        QuotientCase { "JustShortOfAnEndingQuotient", "2" + std::string(40, '9'), "3", true },
        QuotientCase { "CarryIntoANewDigit",
            std::string(32, '9') + "5" + std::string(10, '0') + "1", "1", true },
        QuotientCase {
            "CarryIntoANewDigitPlain", "0." + std::string(32, '9') + "5001", "1e-7", true }),
    nameOf);

// Zero divisors and zero dividends are declined, so the general path words those failures.
// Malformed or out-of-range operands throw from the leading digits themselves, and the message
// must still match. In the last two cases each operand is within its bound and only the quotient's
// exponent is not.
INSTANTIATE_TEST_SUITE_P(Failures, LeadingDigits,
    testing::Values(QuotientCase { "ByZero", fortyDigits, "0", false },
        QuotientCase { "ByZeroWrittenLong", "-" + fortyDigits, "-0.000e5", false },
        QuotientCase { "LongZeroOverZero", std::string(100, '0'), "0", false },
        QuotientCase { "LongZeroDividend", std::string(100, '0'), "7", false },
        QuotientCase { "DividendNotANumber", fortyDigits + "x", "3", std::nullopt },
        QuotientCase { "DivisorNotANumber", fortyDigits, "3x", std::nullopt },
        QuotientCase { "BothNotNumbersReportsTheDividend", fortyDigits + "x", "3x", std::nullopt },
        QuotientCase {
            "DividendPastTheDigitBound", std::string(2'000'001, '1'), "3", std::nullopt },
        QuotientCase {
            "DividendExponentPastTheBound", fortyDigits + "e1000001", "3", std::nullopt },
        QuotientCase { "DivisorExponentPastTheBound", fortyDigits, "1e-1000001", std::nullopt },
        QuotientCase {
            "ResultExponentPastTheBound", fortyDigits + "e999999", "1e-999999", std::nullopt },
        QuotientCase {
            "TinyResultPastTheBound", fortyDigits + "e-1000000", "7e999999", std::nullopt }),
    nameOf);

TEST(LeadingDigits, DivideMillionDigitNumbersAsTheGeneralPath)
{
    std::mt19937 generator(17);
    const std::string dividend = randomDigits(1'000'000, generator);
    const std::string divisor = randomDigits(32, generator);
    expectGeneralQuotient(dividend, divisor, true);
    std::string writtenApart = "-" + dividend + "e-20";
    // The middle of the text lies well inside the digits, clear of the sign and the exponent.
    writtenApart.insert(writtenApart.size() / 2, 1, '.');
    expectGeneralQuotient(writtenApart, "-0.00" + divisor + "e+3", true);
}

// A dividend of divisor × target × 10^places, moved by a small amount far down: a tie, a
// quotient that ends and a carry become a hair's breadth above or below one.
mpz_class nearDividend(const mpz_class &divisor, const std::string &target, std::mt19937 &generator)
{
    const int places = std::uniform_int_distribution<int>(1, 30)(generator);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    // Case 0 keeps this smallest move, a single unit in the dividend's last place.
    mpz_class moved = 1;
    switch (std::uniform_int_distribution<int>(0, 3)(generator)) {
    case 1:
        mpz_ui_pow_ui(
            moved.get_mpz_t(), 10, std::uniform_int_distribution<int>(0, places - 1)(generator));
        break;
    case 2:
        // Half a unit of the target's last digit, and one more. The halving is exact because scale
        // is a multiple of ten. With divisor 3 and places 2 this is 151.
        moved = divisor * scale / 2 + 1;
        break;
    case 3:
        // One short of a whole unit of the target's last digit: with divisor 3 and places 2 this
        // is 299, so target 15 gives 4799 / 3 = 1599.67, just under 1600.
        moved = divisor * scale - 1;
        break;
    }
    if (std::bernoulli_distribution(0.5)(generator))
        moved = -moved;
    return divisor * mpz_class(target) * scale + moved;
}

std::string targetOf(std::mt19937 &generator)
{
    // Each target has 33 digits, one more than the answer keeps. A final 5 makes a tie, a final 0
    // a quotient that ends within 32 digits, and nines before a 5 a carry through every digit.
    switch (std::uniform_int_distribution<int>(0, 3)(generator)) {
    case 0:
        return randomDigits(32, generator) + "5";
    case 1:
        return randomDigits(32, generator) + "0";
    case 2:
        return std::string(32, '9') + "5";
    default:
        return randomDigits(33, generator);
    }
}

std::size_t significantDigits(const std::string &digits)
{
    // "12300" gives 3. Text of zeros alone gives 0, since npos + 1 wraps round. Leading zeros and
    // a sign would be counted, so the caller passes bare digits.
    return digits.find_last_not_of('0') + 1;
}

TEST(LeadingDigits, RoundNearTiesAsTheGeneralPath)
{
    std::mt19937 generator(20270106);
    std::uniform_int_distribution<std::int64_t> exponent(-40, 40);
    // Stops at the first mismatch. HasFailure is needed because the checks are EXPECTs, which are
    // not fatal.
    for (int count = 0; count < 3000 && !HasFailure(); ++count) {
        // These digits must not start with a zero: mpz_class picks the base from the prefix and
        // would read them as octal.
        const std::string divisorDigits
            = randomDigits(std::uniform_int_distribution<int>(1, 40)(generator), generator);
        const std::string dividendDigits
            = nearDividend(mpz_class(divisorDigits), targetOf(generator), generator).get_str();
        // Restates the length rule on the digits actually produced. Both outcomes occur: a move by
        // 10^(places − 1) leaves trailing zeros, and the dividend then has 33 or 34 more
        // significant digits than the divisor, on either side of the limit.
        const bool fromLeadingDigits
            = significantDigits(dividendDigits) > significantDigits(divisorDigits) + 33;
        const bool negative = std::bernoulli_distribution(0.5)(generator);
        const WrittenValue dividend { negative, dividendDigits, exponent(generator) };
        // The signs are opposite, so each quotient is negative, with the minus on either operand.
        // The exponents shift the point without changing the count of significant digits.
        const WrittenValue divisor { !negative, divisorDigits, exponent(generator) };
        expectGeneralQuotient(
            writtenAs(dividend, generator), writtenAs(divisor, generator), fromLeadingDigits);
    }
}

} // namespace
