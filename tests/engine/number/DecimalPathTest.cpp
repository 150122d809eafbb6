// SPDX-License-Identifier: MIT
// Products and quotients computed in decimal must answer and fail as the general path does: at
// the limbs' edges and carries, at squares, and for quotients at the rounding boundaries the
// estimate cannot decide alone (quotients that end, ties, a hair's breadth from either, and
// powers of ten), where the exact check against the whole operands decides.
#include "EstimatedQuotient.h"
#include "Failure.h"
#include "GeneralReference.h"
#include "LongProduct.h"
#include "Outcome.h"
#include "WrittenForms.h"
#include "number/Number.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;
using enginetest::Outcome;
using enginetest::outcomeOf;

// Calls longProduct directly, so the decimal path is tested whatever the length of the operands.
// The operands are read inside the callable, so that a failure to read them belongs to the outcome
// too.
Outcome productInDecimal(const std::string &left, const std::string &right)
{
    return outcomeOf([&] { return longProduct(readNumber(left), readNumber(right)); });
}

// The estimate may decline by returning no value. That becomes a text which is no number, so a
// declined quotient fails the comparison instead of being skipped unnoticed.
Outcome quotientFromEstimate(const std::string &dividend, const std::string &divisor)
{
    return outcomeOf([&] {
        return estimatedQuotient(readNumber(dividend), readNumber(divisor))
            .value_or("declined to estimate");
    });
}

// The reference side of both comparisons. It takes the operands as texts, just as the decimal side
// does, so reading them is compared as well.
Outcome generally(Operator op, const std::string &left, const std::string &right)
{
    return outcomeOf([&] { return applyGenerally(op, left, right); });
}

// Keeps failure messages readable when operands have up to millions of digits: a text of a million
// digits is shown as its first 60 characters and "... (1000000)", one of 80 or fewer whole.
std::string shown(const std::string &text)
{
    return text.size() <= 80 ? text
                             : text.substr(0, 60) + "... (" + std::to_string(text.size()) + ")";
}

// Compares whole outcomes, so where the general path fails the decimal one has to fail likewise.
void expectGeneralProduct(const std::string &left, const std::string &right)
{
    EXPECT_EQ(productInDecimal(left, right), generally(Operator::Multiply, left, right))
        << shown(left) << " * " << shown(right);
}

void expectGeneralQuotient(const std::string &dividend, const std::string &divisor)
{
    EXPECT_EQ(
        quotientFromEstimate(dividend, divisor), generally(Operator::Divide, dividend, divisor))
        << shown(dividend) << " / " << shown(divisor);
}

std::string repeated(std::string_view text, std::size_t count)
{
    std::string result;
    for (std::size_t index = 0; index < count; ++index)
        result += text;
    return result;
}

// Takes plain integers only, with no point or exponent, which mpz_class refuses by throwing. They
// must not start with a zero either, since its default base reads that as an octal prefix.
std::string times(const std::string &left, const std::string &right)
{
    return mpz_class(mpz_class(left) * mpz_class(right)).get_str();
}

// (boundary × divisor ± 1) / 2 for an odd boundary and divisor: a dividend whose quotient lies
// half of 1 / divisor from a tie, the nearest it can lie without being one.
std::string besideATie(const std::string &boundary, const std::string &divisor, int side)
{
    // With both factors odd the product is odd, so adding or subtracting 1 makes it even and the
    // halving is exact. For boundary 5, divisor 3 and side 1 this gives 16 / 2 = 8, and 8 / 3 lies
    // 1/6 above the tie 2.5.
    return mpz_class((mpz_class(boundary) * mpz_class(divisor) + side) / 2).get_str();
}

// Half of this odd number is 12345678901234567890123456789012.5: 32 digits and then a 5, which is
// a tie at the precision of a quotient.
const std::string oddTie = "24691357802469135780246913578025";

struct OperandsCase {
    const char *name;
    std::string left;
    std::string right;
};

// Prints the name alone, because the operands of some rows run to millions of digits.
void PrintTo(const OperandsCase &operands, std::ostream *out)
{
    *out << operands.name;
}

std::string nameOf(const testing::TestParamInfo<OperandsCase> &info)
{
    return info.param.name;
}

const std::string longDigits = repeated("3141592653589793238462643383279502884197", 8);
// 201 digits. The final 1 makes the number odd, as besideATie needs of its divisor.
const std::string otherDigits = repeated("2718281828459045235360287471352662497757", 5) + "1";

class DecimalProduct : public testing::TestWithParam<OperandsCase> { };

TEST_P(DecimalProduct, MultipliesAsTheGeneralPath)
{
    expectGeneralProduct(GetParam().left, GetParam().right);
}

// Operand lengths sit on and beside multiples of sixteen digits: 64, 16, 17, 33 and 15. The square
// of 64 nines is 63 nines, an 8, 63 zeros and a 1, so a carry lost anywhere shows. Two rows
// multiply the same digits by themselves, once from equal texts and once with the point and
// exponent placed differently, so a shortcut for squares has to get the scale right too.
INSTANTIATE_TEST_SUITE_P(Limbs, DecimalProduct,
    testing::Values(
        OperandsCase { "NinesCarryThroughEveryLimb", std::string(64, '9'), std::string(64, '9') },
        OperandsCase { "OneLimbEach", std::string(16, '9'), "9999999999999999" },
        OperandsCase { "JustPastOneLimb", "1" + std::string(16, '0'), std::string(17, '9') },
        OperandsCase { "PartialTopLimbs", std::string(33, '7'), std::string(15, '3') },
        OperandsCase { "ZerosInsideLimbs", "1" + std::string(40, '0') + "1",
            "1" + std::string(23, '0') + "1" },
        OperandsCase { "TimesOneKeepsEveryDigit", longDigits, "1" },
        OperandsCase { "SquareOfOneText", longDigits, longDigits },
        OperandsCase { "SameDigitsWrittenApart", longDigits + "e-9",
            "31415926.53589793238462643383279502884197"
                + repeated("3141592653589793238462643383279502884197", 7) },
        OperandsCase { "LongTimesShort", longDigits, "12345678901234567890123" },
        OperandsCase { "LongTimesLong", longDigits, otherDigits }),
    nameOf);

// The digits are settled by the cases above; these vary sign, point, exponent and leading zeros.
// In the row on trailing zeros the last digits multiply to 5 * 2 = 10, which leaves a zero behind
// the point that must not be written. Exponents of 999999 and -999999 cancel, so that product is
// short although each factor is far from one.
INSTANTIATE_TEST_SUITE_P(Forms, DecimalProduct,
    testing::Values(
        OperandsCase { "SignsMakeANegativeProduct", "-" + longDigits, "+" + otherDigits },
        OperandsCase { "TwoNegativesMakeAPositive", "-" + longDigits, "-3.5" },
        OperandsCase { "TrailingZerosAfterThePointDrop", "0." + std::string(30, '5'),
            "0.2" + std::string(29, '0') + "2" },
        OperandsCase { "PointsAndExponents", "12345678901234567890.5e-30", "-0.00004E+7" },
        OperandsCase { "LeadingZerosAreNotDigits", std::string(50, '0') + "123456789012345678901",
            "-000.000" + otherDigits },
        OperandsCase { "FractionBelowOne", "0.000" + otherDigits, "0.0000000000000000000007" },
        OperandsCase { "ExponentsFarApart", otherDigits + "e999999", "7e-999999" },
        OperandsCase { "ZeroTimesALongNumber", "-0.000", longDigits },
        OperandsCase { "ZeroTimesAFarExponent", "0e0", "1e1000000" }),
    nameOf);

// The first row is one digit past the bound of 2000000: 7.7...e1000000 times 3.3...e999999 is
// about 2.59e2000000, which has 2000001 digits. The last four rows fail while an operand is being
// read, before there is anything to multiply.
INSTANTIATE_TEST_SUITE_P(Failures, DecimalProduct,
    testing::Values(OperandsCase { "ProductPastTheDigitBound", std::string(1'000'001, '7'),
                        std::string(1'000'000, '3') },
        OperandsCase { "PowersPastTheDigitBound", "1e1000000", "1e1000000" },
        OperandsCase { "FractionPastTheDigitBound", "1e-1000000", "3e-1000000" },
        OperandsCase { "LeftNotANumberIsReportedFirst", longDigits + "x", "y" },
        OperandsCase { "RightNotANumber", longDigits, "1.2.3" },
        OperandsCase { "InputPastTheDigitBound", std::string(2'000'001, '1'), "3" },
        OperandsCase { "ExponentPastTheBound", longDigits, "1e-1000001" }),
    nameOf);

class EstimatedQuotient : public testing::TestWithParam<OperandsCase> { };

TEST_P(EstimatedQuotient, DividesAsTheGeneralPath)
{
    expectGeneralQuotient(GetParam().left, GetParam().right);
}

// Each a quotient the leading digits cannot decide: it lies on, or a hair's breadth from, a
// boundary.
INSTANTIATE_TEST_SUITE_P(Boundaries, EstimatedQuotient,
    testing::Values(OperandsCase { "ANumberOverItself", longDigits, longDigits },
        OperandsCase { "OverItselfWrittenOtherwise", "-" + longDigits + "e-5", "0.0" + longDigits },
        OperandsCase { "JustBelowOne", longDigits, times(longDigits, "1") + "1" },
        OperandsCase { "JustAboveOne", longDigits + "1", longDigits },
        OperandsCase { "EndsWithinThePrecision",
            times(otherDigits, "123456789012345678901234567891"), otherDigits },
        OperandsCase { "EndsInThirtyTwoDigits",
            times(otherDigits, "12345678901234567890123456789012"), otherDigits },
        OperandsCase { "EndsJustAfterThePrecisionOnATie",
            times(otherDigits, "123456789012345678901234567890125"), otherDigits },
        OperandsCase { "TieRoundsToEvenUp", times(otherDigits, "123456789012345678901234567890135"),
            otherDigits },
        OperandsCase { "JustAboveATie",
            times(otherDigits, "123456789012345678901234567890125") + "0" + std::string(60, '0')
                + "1",
            otherDigits + std::string(61, '0') },
        OperandsCase { "JustBelowATie",
            times(otherDigits, "123456789012345678901234567890125" + std::string(61, '0')),
            otherDigits + std::string(60, '0') + "1" },
        OperandsCase { "NearestBelowATie", besideATie(oddTie, otherDigits, -1), otherDigits },
        OperandsCase { "NearestAboveATie", besideATie(oddTie, otherDigits, 1), otherDigits },
        OperandsCase { "EndingQuotientJustMissed",
            times(otherDigits, "25") + std::string(100, '0') + "1", otherDigits },
        OperandsCase {
            "CarryIntoANewDigit", times(otherDigits, std::string(32, '9') + "5"), otherDigits },
        OperandsCase { "PowerOfTenInENotation", times(otherDigits, "1" + std::string(40, '0')),
            otherDigits + "e-20" },
        OperandsCase { "ShortDividendLongDivisor", "7", times(otherDigits, "7") },
        OperandsCase { "EachWithAPointInside",
            "-1" + longDigits.substr(0, 100) + "." + longDigits.substr(100), "0.5" }),
    nameOf);

// Ordinary quotients of long and short operands. In the last row a 202-digit dividend with
// exponent -207 is about 1.27e-6, and a third of it is about 4.2e-7, whose leading digit stands at
// the lowest place still written plainly.
INSTANTIATE_TEST_SUITE_P(Decided, EstimatedQuotient,
    testing::Values(OperandsCase { "LongOverLong", longDigits, otherDigits },
        OperandsCase { "LongOverShort", longDigits, "-7e3" },
        OperandsCase { "ShortOverLong", "2", otherDigits }, OperandsCase { "BothShort", "1", "3" },
        OperandsCase { "NearTheDigitBoundInENotation", otherDigits + "e999999", "3e-20" },
        OperandsCase { "PlainAtMinusSeven", "1" + otherDigits + "e-207", "3" }),
    nameOf);

// The two kinds of bound meet here. 1e1000000 / 1e-1000000 ends, so it would be written in full
// and breaks the digit bound, while the rounded quotients break the exponent bound, above and
// below. Zero over a long number is the row that does have an answer, beside the two divisions by
// zero.
INSTANTIATE_TEST_SUITE_P(Failures, EstimatedQuotient,
    testing::Values(OperandsCase { "ByZero", longDigits, "-0.0" },
        OperandsCase { "ZeroOverZero", std::string(300, '0'), "0e7" },
        OperandsCase { "ZeroOverALongNumber", "-0", longDigits },
        OperandsCase { "ExactPastTheDigitBound", "1e1000000", "1e-1000000" },
        OperandsCase { "RoundedPastTheExponentBound", longDigits + "e999999", "3e-999999" },
        OperandsCase { "RoundedBelowTheExponentBound", longDigits + "e-999999", "3e999999" },
        OperandsCase { "DividendNotANumber", longDigits + "e", longDigits },
        OperandsCase { "DivisorPastTheDigitBound", longDigits, std::string(2'000'001, '1') }),
    nameOf);

// divisor × target × 10^places moved a little, far down: the quotient lies next to a tie, an
// ending quotient or a carry, on either side, with divisors long enough to be read in part.
TEST(EstimatedQuotient, RoundsNearBoundariesAsTheGeneralPath)
{
    // A fixed seed repeats the same operands on each run of a build, so a failing case can be
    // found again.
    std::mt19937 generator(20261225);
    // The ending put behind the random digits. After 32 of them, a "5" makes the target a tie; "0"
    // and the empty ending leave a quotient that ends within the precision.
    const std::string targets[] = { "5", "0", "" };
    // Stops at the first mismatch, so one defect does not print two thousand long messages.
    for (int count = 0; count < 2000 && !HasFailure(); ++count) {
        const mpz_class divisor(
            randomDigits(std::uniform_int_distribution<int>(1, 200)(generator), generator));
        const std::string target
            = randomDigits(std::uniform_int_distribution<int>(1, 32)(generator), generator)
            + targets[count % 3];
        const int places = std::uniform_int_distribution<int>(0, 80)(generator);
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
        const int moves[] = { -1, 0, 1 };
        // Moving the dividend by 1 moves the quotient by 1 / divisor. With divisor 3, target 45
        // and two places, 13500 - 1 over 3 is 4499.67, just under 4500; more places push the
        // difference further down the digits. The same index picks ending and move, so "5" goes
        // with -1, "0" with 0 and the empty ending with 1.
        const mpz_class dividend = divisor * mpz_class(target) * scale + moves[count % 3];
        // A zero dividend lies near no rounding boundary; the skipped round still counts towards
        // the 2000.
        if (dividend == 0)
            continue;
        const bool negative = std::bernoulli_distribution(0.5)(generator);
        // Each operand draws its own exponent, so the quotient shifts by up to 80 places either
        // way and both written forms can occur.
        std::uniform_int_distribution<std::int64_t> exponent(-40, 40);
        expectGeneralQuotient(
            writtenAs({ negative, dividend.get_str(), exponent(generator) }, generator),
            writtenAs({ false, divisor.get_str(), exponent(generator) }, generator));
    }
}

TEST(DecimalProduct, MultipliesRandomFormsAsTheGeneralPath)
{
    std::mt19937 generator(1225);
    std::uniform_int_distribution<int> digits(1, 400);
    std::uniform_int_distribution<std::int64_t> exponent(-60, 60);
    for (int count = 0; count < 2000 && !HasFailure(); ++count) {
        // Braces evaluate their members from left to right, so sign, digits and exponent are drawn
        // from the generator in a fixed order; function arguments would not promise that.
        const WrittenValue left { std::bernoulli_distribution(0.5)(generator),
            randomDigits(digits(generator), generator), exponent(generator) };
        const WrittenValue right { std::bernoulli_distribution(0.5)(generator),
            randomDigits(digits(generator), generator), exponent(generator) };
        expectGeneralProduct(writtenAs(left, generator), writtenAs(right, generator));
    }
}

TEST(DecimalPath, MillionDigitOperandsAnswerAsTheGeneralPath)
{
    // The product has at most 1500000 digits, under the bound of 2000000, so the digits themselves
    // are compared and not two failures.
    std::mt19937 generator(18);
    const std::string left = randomDigits(1'000'000, generator);
    const std::string right = "-" + randomDigits(500'000, generator) + "e-17";
    expectGeneralProduct(left, right);
    expectGeneralQuotient(left, right);
    // The 3 cancels, which leaves the left number with its point moved 600000 places: a quotient
    // that ends, but far beyond 32 digits, so it has to be rounded from a very long tail.
    expectGeneralQuotient(times(left, "3"), "3" + std::string(600'000, '0'));
}

} // namespace
