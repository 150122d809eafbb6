// SPDX-License-Identifier: MIT
// The edges of the size bounds: what fits is computed, what does not is refused cheaply.
#include "AllocationWatch.h"
#include "Failure.h"
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;

TEST(Bounds, LargestInputIsRead)
{
    const std::string digits(2'000'000, '7');
    EXPECT_EQ(normalize(digits), digits);
}

TEST(Bounds, ExtremeExponentsAreRead)
{
    EXPECT_EQ(normalize("1e1000000").size(), 1'000'001u);
    EXPECT_EQ(normalize("-1e-1000000").size(), 1'000'003u);
    EXPECT_EQ(compare("1e0000000000000000001000000", "1e1000000"), 0);
}

TEST(Bounds, ProductOfTheLargestDigitCountFits)
{
    const std::string product = apply(Operator::Multiply, "1e999999", "1e1000000");
    EXPECT_EQ(product.size(), 2'000'000u);
    EXPECT_EQ(product.front(), '1');
}

// Factors with points whose product is a whole number: the zeros the point drops leave one digit
// past the bound, which must fail as any longer result does, not be written.
TEST(Bounds, WholeProductOfPointedFactorsKeepsTheBound)
{
    std::string factor(2'000'000, '4');
    factor.back() = '2';
    EXPECT_THROW(apply(Operator::Multiply, "2.5", factor), qorvevm::Failure);
    factor.front() = '1';
    EXPECT_EQ(apply(Operator::Multiply, "2.5", factor).size(), 2'000'000u);
}

TEST(Bounds, QuotientAtTheLargestExponentReadsBack)
{
    const std::string quotient = apply(Operator::Divide, "1e1000000", "3e-1");
    EXPECT_EQ(quotient, "3.3333333333333333333333333333333e+1000000");
    EXPECT_EQ(compare(quotient, "1e1000000"), 1);
    EXPECT_EQ(
        apply(Operator::Divide, "1e-999999", "3"), "3.3333333333333333333333333333333e-1000000");
}

struct CheapCase {
    const char *name;
    std::string left;
    Operator op;
    std::string right;
    std::string outcome; // the result, or the failure's message
    std::size_t leftRepeats = 1; // big operands are made when the case runs, not at start-up
};

void PrintTo(const CheapCase &call, std::ostream *out)
{
    *out << call.name;
}

class CheapWhenFarOff : public testing::TestWithParam<CheapCase> { };

// The operands are made before the watch starts; the call itself must stay small.
TEST_P(CheapWhenFarOff, UsesNoBigBuffer)
{
    const CheapCase &call = GetParam();
    std::string left;
    for (std::size_t count = 0; count < call.leftRepeats; ++count)
        left += call.left;
    std::string outcome;
    std::size_t largest = 0;
    {
        const AllocationWatch watch;
        try {
            outcome = apply(call.op, left, call.right);
        } catch (const qorvevm::Failure &failure) {
            outcome = failure.what();
        }
        largest = watch.largest();
    }
    EXPECT_EQ(outcome, call.outcome);
    constexpr std::size_t smallAllocation = 64 * 1024;
    EXPECT_LT(largest, smallAllocation)
        << "the largest single allocation was " << largest << " bytes";
}

std::string nameOf(const testing::TestParamInfo<CheapCase> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, CheapWhenFarOff,
    testing::Values(
        CheapCase { "HugeExponent", "1e999999999999", Operator::Add, "1",
            "The exponent of \"1e999999999999\" is out of range (-1000000 to 1000000)" },
        CheapCase { "ExponentPastAnyInteger", "1", Operator::Multiply, "1e-99999999999999999999999",
            "The exponent of \"1e-99999999999999999999999\" is out of range (-1000000 to "
            "1000000)" },
        CheapCase { "TooManyDigits", "5", Operator::Add, "1",
            "The number has more than 2000000 digits", 2'000'001 },
        CheapCase { "LongNonNumber", "x", Operator::Add, "1",
            "\"" + std::string(60, 'x') + "...\" is not a number", 1'000'000 }),
    nameOf);

INSTANTIATE_TEST_SUITE_P(Results, CheapWhenFarOff,
    testing::Values(CheapCase { "ProductOfHugeExponents", "1e1000000", Operator::Multiply,
                        "1e1000000", "The result has more than 2000000 digits" },
        CheapCase { "SumOfFarApartTerms", "1e1000000", Operator::Add, "1e-1000000",
            "The result has more than 2000000 digits" },
        CheapCase { "ExactQuotientOfHugeExponents", "1e1000000", Operator::Divide, "1e-1000000",
            "The result has more than 2000000 digits" },
        CheapCase { "QuotientPastTheExponentBound", "7e1000000", Operator::Divide, "3e-1000000",
            "The result's exponent is out of range (-1000000 to 1000000)" },
        CheapCase { "RemainderAcrossAHugeExponentGap", "1e1000000", Operator::Remainder, "7e-10",
            "0.0000000002" },
        CheapCase { "SmallDividendOverHugeDivisor", "1", Operator::Remainder, "1e1000000", "1" },
        CheapCase { "QuotientOfHugeExponents", "3e1000000", Operator::Divide, "7e999990",
            "4285714285.7142857142857142857143" }),
    nameOf);

// Without this the cases above could pass with a watch that sees nothing.
TEST(AllocationWatch, SeesALargeResult)
{
    std::size_t largest = 0;
    {
        const AllocationWatch watch;
        normalize("1e1000000");
        largest = watch.largest();
    }
    EXPECT_GE(largest, 1'000'000u);
}

} // namespace
