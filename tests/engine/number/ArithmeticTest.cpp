// SPDX-License-Identifier: MIT
// The five operators on number texts: exact results, the written form and quotient rounding.
#include "Failure.h"
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using qorvevm::number::apply;
using qorvevm::number::Operator;

// One table row. The name must be unique within its table and hold only letters, digits and
// underscores, because GoogleTest builds the test's name from it. The expected value is compared
// as text, so a result of "10.0" would fail where "10" is expected.
struct Calculation {
    const char *name;
    const char *left;
    Operator op;
    const char *right;
    const char *expected;
};

// Used for messages only. The switch has no default label, so a compiler that warns about
// unhandled enumerators can point here when one is added.
const char *symbolOf(Operator op)
{
    switch (op) {
    case Operator::Add:
        return "+";
    case Operator::Subtract:
        return "-";
    case Operator::Multiply:
        return "*";
    case Operator::Divide:
        return "/";
    case Operator::Remainder:
        return "%";
    }
    // Reached just for a value that no case names; it keeps the function from running off its end
    // without a return.
    return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Calculation. Without it a failing row would be described by its raw bytes.
void PrintTo(const Calculation &calculation, std::ostream *out)
{
    *out << calculation.left << ' ' << symbolOf(calculation.op) << ' ' << calculation.right;
}

class Arithmetic : public testing::TestWithParam<Calculation> { };

TEST_P(Arithmetic, GivesTheExactText)
{
    const Calculation &calculation = GetParam();
    std::string result;
    // A refused calculation is caught here so that the report names the operands and the reason.
    // Other exception types pass through to GoogleTest.
    try {
        result = apply(calculation.op, calculation.left, calculation.right);
    } catch (const qorvevm::Failure &failure) {
        // FAIL returns from the test body, so the still empty result is not compared as well.
        FAIL() << calculation.left << ' ' << symbolOf(calculation.op) << ' ' << calculation.right
               << " failed: " << failure.what();
    }
    EXPECT_EQ(result, calculation.expected)
        << calculation.left << ' ' << symbolOf(calculation.op) << ' ' << calculation.right;
}

// Gives the last part of the test's name, as in
// CalculatorExamples/Arithmetic.GivesTheExactText/TwelvePlusThree, which a filter can select;
// without it the rows would be numbered.
std::string nameOf(const testing::TestParamInfo<Calculation> &info)
{
    return info.param.name;
}

constexpr Operator add = Operator::Add;
constexpr Operator subtract = Operator::Subtract;
constexpr Operator multiply = Operator::Multiply;
constexpr Operator divide = Operator::Divide;
constexpr Operator remainder = Operator::Remainder;

// One row or two for each main rule. Quotients that do not end are rounded to 32 significant
// digits: 2 / 3 has a 6 as its 33rd digit, so the last kept 6 becomes 7. The remainder is floored:
// -7 / 3 floors to -3, and -7 - (-3 * 3) is 2, where C++'s own % would give -1. Trailing zeros and
// a bare point do not survive into a result.
INSTANTIATE_TEST_SUITE_P(CalculatorExamples, Arithmetic,
    testing::Values(Calculation { "TwelvePlusThree", "12", add, "3", "15" },
        Calculation { "TenthsAddExactly", "0.1", add, "0.2", "0.3" },
        Calculation {
            "OneThirdHasThirtyTwoDigits", "1", divide, "3", "0.33333333333333333333333333333333" },
        Calculation { "TwoThirdsRoundsUp", "2", divide, "3", "0.66666666666666666666666666666667" },
        Calculation { "OneEighthIsExact", "1", divide, "8", "0.125" },
        Calculation { "TrailingPointOperand", "5.", multiply, "2", "10" },
        Calculation { "NegativePlusPositive", "-12.57", add, "3.2", "-9.37" },
        Calculation { "DecimalRemainder", "7.5", remainder, "2", "1.5" },
        Calculation { "RemainderFollowsPositiveDivisor", "-7", remainder, "3", "2" },
        Calculation { "TrailingZerosDropped", "1.50", add, "1", "2.5" },
        Calculation { "DifferenceOfEqualsIsZero", "0.5", subtract, "0.5", "0" },
        Calculation { "LargeQuotientInENotation",
            "100000000000000000000000000000000000000000000000000", divide, "3",
            "3.3333333333333333333333333333333e+49" }),
    nameOf);

// Zero has a single written form, "0", whatever the signs and points of the operands: -0.0 * 5
// must not give "-0" or "0.0". Sums, differences and products are exact and are not cut to the 32
// digits that a quotient gets, which the tiny negative difference and the sixty-digit product
// would reveal.
INSTANTIATE_TEST_SUITE_P(SignsAndZeros, Arithmetic,
    testing::Values(Calculation { "NegativeZeroSumIsZero", "-0", add, "0", "0" },
        Calculation { "NegativeZeroProductIsZero", "-0.0", multiply, "5", "0" },
        Calculation { "NegativeTimesZeroIsZero", "-5", multiply, "0", "0" },
        Calculation { "ZeroDifferenceOfNegatives", "-2.5", subtract, "-2.5", "0" },
        Calculation { "PlusSignedOperands", "+5", subtract, "-5", "10" },
        Calculation { "NegativeTimesNegative", "-3", multiply, "-4", "12" },
        Calculation { "NegativeFractionKeepsLeadingZero", "-0.5", add, "0", "-0.5" },
        Calculation { "LeadingPointOperands", ".5", add, ".5", "1" },
        Calculation { "SmallProductKeepsLeadingZeros", "0.001", multiply, "0.002", "0.000002" },
        Calculation { "TinyNegativeDifference", "1", subtract,
            "1.000000000000000000000000000000000000001",
            "-0.000000000000000000000000000000000000001" },
        Calculation {
            "CarryIntoNewDigit", "99999999999999999999", add, "1", "100000000000000000000" },
        Calculation { "LargeIntegerProductIsExact", "123456789012345678901234567890", multiply,
            "987654321098765432109876543210",
            "121932631137021795226185032733622923332237463801111263526900" },
        Calculation { "LeadingZerosDropped", "007", add, "0.50", "7.5" }),
    nameOf);

// Exponents are accepted with either case of the letter, a sign and leading zeros, and exact
// results come out in plain digits. The rows that read a rounded quotient back show that its lost
// tail stays lost: 32 threes times 3 gives 32 nines and 18 zeros, not 1e50.
INSTANTIATE_TEST_SUITE_P(Exponents, Arithmetic,
    testing::Values(Calculation { "ExponentWrittenOut", "1e3", add, "0", "1000" },
        Calculation { "NegativeExponent", "1.5E-3", multiply, "2", "0.003" },
        Calculation { "PlusSignedExponent", "2.5e+2", subtract, "50", "200" },
        Calculation { "TenMillionthWrittenPlainly", "1e-7", add, "0", "0.0000001" },
        Calculation { "ExponentMovesThePoint", "12e-1", multiply, "1", "1.2" },
        Calculation { "LeadingZerosInExponent", "1e0005", add, "0", "100000" },
        Calculation { "ReadsThirtyTwoDigitENotationBack", "3.3333333333333333333333333333333e+49",
            multiply, "3", "99999999999999999999999999999999000000000000000000" },
        Calculation { "ReadsNegativeENotationBack", "1.4285714285714285714285714285714e-11",
            multiply, "7", "0.000000000099999999999999999999999999999998" },
        Calculation { "ReadsOneDigitENotationBack", "1e+32", subtract, "1",
            "99999999999999999999999999999999" },
        Calculation { "FarApartTermsAddExactly", "1e30", add, "1e-30",
            "1000000000000000000000000000000.000000000000000000000000000001" }),
    nameOf);

// A quotient that ends within 32 significant digits is written in full, so 1e40 / 1 keeps its
// forty zeros. A rounded one is plain while its leading digit stands at a power of ten from -7 to
// 31, and in E notation outside that range: 1 / 3e6 starts at -7 and is plain, 1 / 3e7 starts at
// -8 and is not; 1e32 / 3 starts at 31 and is plain, 1e33 / 3 starts at 32 and is not. The
// 33-digit dividend over 1 shows that even a quotient that ends is rounded once it is too long.
INSTANTIATE_TEST_SUITE_P(Quotients, Arithmetic,
    testing::Values(Calculation { "NegativeDividend", "-1", divide, "3",
                        "-0.33333333333333333333333333333333" },
        Calculation { "NegativeDivisor", "1", divide, "-3", "-0.33333333333333333333333333333333" },
        Calculation { "BothNegative", "-2", divide, "-3", "0.66666666666666666666666666666667" },
        Calculation { "NegativeExactQuotient", "-10", divide, "4", "-2.5" },
        Calculation { "ExactSmallQuotient", "1", divide, "1024", "0.0009765625" },
        Calculation { "ZeroDividend", "0", divide, "-5", "0" },
        Calculation { "SmallQuotientInENotation", "1", divide, "7e10",
            "1.4285714285714285714285714285714e-11" },
        Calculation { "NegativeQuotientInENotation", "-1", divide, "7e10",
            "-1.4285714285714285714285714285714e-11" },
        Calculation { "LeadingDigitAtMinusEightInENotation", "1", divide, "3e7",
            "3.3333333333333333333333333333333e-8" },
        Calculation { "LeadingDigitAtMinusSevenPlain", "1", divide, "3e6",
            "0.00000033333333333333333333333333333333" },
        Calculation {
            "LeadingDigitAtThirtyPlain", "1e31", divide, "3", "3333333333333333333333333333333.3" },
        Calculation { "LeadingDigitAtThirtyOnePlain", "1e32", divide, "3",
            "33333333333333333333333333333333" },
        Calculation { "LeadingDigitAtThirtyTwoInENotation", "1e33", divide, "3",
            "3.3333333333333333333333333333333e+32" },
        Calculation {
            "TinyDivisor", "2", divide, "3e-50", "6.6666666666666666666666666666667e+49" },
        Calculation { "LongDivisor", "1", divide,
            "33333333333333333333333333333333333333333333333333333333333333333333333333333333333333"
            "33"
            "333333333333",
            "3e-100" },
        Calculation { "ExactLongQuotientWrittenInFull", "1e40", divide, "1",
            "10000000000000000000000000000000000000000" },
        Calculation { "ExactTinyQuotientWrittenInFull", "1e-40", divide, "1",
            "0.0000000000000000000000000000000000000001" },
        Calculation { "ExactThirtyTwoDigitsKept", "12345678901234567890123456789012", divide, "1",
            "12345678901234567890123456789012" },
        Calculation { "ExactThirtyThreeDigitsRounded", "123456789012345678901234567890123", divide,
            "1", "1.2345678901234567890123456789012e+32" },
        Calculation { "ExactThirtyThreeDecimalsRounded", "1.23456789012345678901234567890123",
            divide, "1", "1.2345678901234567890123456789012" }),
    nameOf);

// A tie is a quotient whose digits end with a 5 in the 33rd place; it goes to the even neighbour.
// 1 / 70368744177664 ends in ...15625, and the 2 before the 5 is even, so it stays; 3 over the
// same divisor ends in ...46875, and the odd 7 becomes 8. Digits past the 5 break the tie, so
// ...050001 rounds up and ...049999 down. A carry can lengthen the number: 32 nines and a half
// become 1e+32, in E notation because the value was rounded and now starts at power 32.
INSTANTIATE_TEST_SUITE_P(HalfEvenRounding, Arithmetic,
    testing::Values(Calculation { "TieRoundsDownToEven", "2.0000000000000000000000000000001",
                        divide, "2", "1" },
        Calculation { "TieRoundsUpToEven", "2.0000000000000000000000000000003", divide, "2",
            "1.0000000000000000000000000000002" },
        Calculation { "NegativeTieRoundsToEven", "-1.00000000000000000000000000000025", divide, "1",
            "-1.0000000000000000000000000000002" },
        Calculation { "ShortOperandsTieRoundsDownToEven", "1", divide, "70368744177664",
            "1.4210854715202003717422485351562e-14" },
        Calculation { "ShortOperandsTieRoundsUpToEven", "3", divide, "70368744177664",
            "4.2632564145606011152267456054688e-14" },
        Calculation { "ShortNegativeTieRoundsToEven", "-7", divide, "35184372088832",
            "-1.9895196601282805204391479492188e-13" },
        Calculation { "JustPastTieRoundsUp", "1.000000000000000000000000000000050001", divide, "1",
            "1.0000000000000000000000000000001" },
        Calculation {
            "JustBelowTieRoundsDown", "1.000000000000000000000000000000049999", divide, "1", "1" },
        Calculation {
            "TieCarriesIntoNewDigit", "99999999999999999999999999999999.5", divide, "1", "1e+32" },
        Calculation {
            "TieCarriesToPlainOne", "0.999999999999999999999999999999995", divide, "1", "1" },
        Calculation { "LongQuotientRoundsAwayItsTail",
            "1000000000000000000000000000000000000000000000000001", divide,
            "100000000000000000000000000000000000000000000000000", "10" }),
    nameOf);

// The result is zero or has the divisor's sign. 7 % -3 floors -2.33 to -3 and leaves 7 - 9 = -2;
// -2.5 % 7 floors to -1 and leaves -2.5 + 7 = 4.5. The large dividends can be checked by hand:
// powers of ten repeat modulo 7 every six steps, so 1e1000 leaves what 1e4 leaves, 4. For 1e5 %
// 7e-3 the remainder is 0.002, and with the divisor negated it becomes 0.002 - 0.007 = -0.005.
INSTANTIATE_TEST_SUITE_P(FlooredRemainders, Arithmetic,
    testing::Values(Calculation { "PositiveOperands", "7", remainder, "3", "1" },
        Calculation { "NegativeDivisor", "7", remainder, "-3", "-2" },
        Calculation { "BothNegative", "-7", remainder, "-3", "-1" },
        Calculation { "BothNegativeDecimals", "-7.5", remainder, "-2", "-1.5" },
        Calculation { "ExactMultipleIsZero", "-6", remainder, "3", "0" },
        Calculation { "ZeroDividend", "0", remainder, "-5", "0" },
        Calculation { "DecimalDivisorDividesExactly", "5.5", remainder, "0.25", "0" },
        Calculation { "TenthsDivideExactly", "0.3", remainder, "0.1", "0" },
        Calculation { "SmallerDividendIsItsOwnRemainder", "2.5", remainder, "7", "2.5" },
        Calculation { "SmallerNegativeDividendWraps", "-2.5", remainder, "7", "4.5" },
        Calculation { "SmallerDividendNegativeDivisor", "2.5", remainder, "-7", "-4.5" },
        Calculation { "LargeDividendSmallDivisor", "1e20", remainder, "7", "2" },
        Calculation { "FarLargerDividendSmallDivisor", "1e1000", remainder, "7", "4" },
        Calculation { "LargeDividendLongDivisor", "1e300", remainder,
            "123456789012345678901234567890", "44803854904480385490448038550" },
        Calculation { "LargeNegativeDividendLongNegativeDivisor", "-1e300", remainder,
            "-123456789012345678901234567890", "-44803854904480385490448038550" },
        Calculation { "LargeDividendTinyDivisor", "1e5", remainder, "7e-3", "0.002" },
        Calculation { "LargeDividendTinyNegativeDivisor", "1e5", remainder, "-7e-3", "-0.005" },
        Calculation { "NegativeLargeDividendTinyDivisor", "-1e5", remainder, "7e-3", "0.005" },
        Calculation { "BothNegativeAcrossExponents", "-1e5", remainder, "-7e-3", "-0.002" },
        Calculation { "ExponentsOnBothSides", "123456789e10", remainder, "7e-4", "0.0002" },
        Calculation { "NegativeDividendLargeDivisor", "-1", remainder, "1e3", "999" },
        Calculation { "TinyDividendLargeDivisor", "2e-5", remainder, "3e-3", "0.00002" }),
    nameOf);

} // namespace
