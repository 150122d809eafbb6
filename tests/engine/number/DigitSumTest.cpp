// SPDX-License-Identifier: MIT
// Sums and differences past the short path run as a digit loop, eight digits a word; their
// answers and failures must be those of the general path through GMP values: at every carry and
// borrow edge a word can meet, across points and exponents, for every sign, and where they cancel.
#include "Failure.h"
#include "GeneralReference.h"
#include "Outcome.h"
#include "WrittenForms.h"
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;
using enginetest::answer;
using enginetest::Outcome;
using enginetest::outcomeOf;

// Both orders and both operations, the operands' signs flipped too.
void expectSameSums(const std::string &left, const std::string &right)
{
    for (const Operator op : { Operator::Add, Operator::Subtract })
        for (const auto &[first, second] :
            { std::pair { left, right }, std::pair { right, left } }) {
            const Outcome fast = outcomeOf([&] { return apply(op, first, second); });
            const Outcome general = outcomeOf([&] { return applyGenerally(op, first, second); });
            ASSERT_EQ(fast, general)
                << '"' << first.substr(0, 60) << '"' << (op == Operator::Add ? " + " : " - ") << '"'
                << second.substr(0, 60) << '"';
        }
}

void expectSameSumsAnySign(const std::string &left, const std::string &right)
{
    for (const std::string &signedLeft : { left, "-" + left })
        expectSameSums(signedLeft, right);
}

struct SumCase {
    const char *name;
    std::string left;
    std::string right;
    Outcome sum;
    Outcome difference;
};

void PrintTo(const SumCase &sum, std::ostream *out)
{
    *out << sum.name;
}

class DigitSum : public testing::TestWithParam<SumCase> { };

TEST_P(DigitSum, GivesTheExactText)
{
    const SumCase &sum = GetParam();
    EXPECT_EQ(outcomeOf([&] { return apply(Operator::Add, sum.left, sum.right); }), sum.sum);
    EXPECT_EQ(
        outcomeOf([&] { return apply(Operator::Subtract, sum.left, sum.right); }), sum.difference);
    expectSameSums(sum.left, sum.right);
}

std::string nameOf(const testing::TestParamInfo<SumCase> &info)
{
    return info.param.name;
}

const std::string twentyNines(20, '9');
const std::string oneThenTwentyZeros = "1" + std::string(20, '0');

INSTANTIATE_TEST_SUITE_P(Edges, DigitSum,
    testing::Values(SumCase { "CarryThroughEveryWord", twentyNines, "1", answer(oneThenTwentyZeros),
                        answer(std::string(19, '9') + "8") },
        SumCase { "BorrowThroughEveryWord", oneThenTwentyZeros, "-1", answer(twentyNines),
            answer("1" + std::string(19, '0') + "1") },
        SumCase { "CarryAcrossThePoint", "99999999999.99999999999", "0.00000000001",
            answer("100000000000"), answer("99999999999.99999999998") },
        SumCase { "CancelToZero", "12345678901234567890.5", "12345678901234567890.5",
            answer("24691357802469135781"), answer("0") },
        SumCase { "CancelTheLeadingDigits", "100000000000000000000.1", "99999999999999999999.9",
            answer("200000000000000000000"), answer("0.2") },
        SumCase { "NegativeZeroIsZero", "-0.0000000000000000000", "0e5", answer("0"), answer("0") },
        SumCase { "ZeroTermKeepsTheOther", "0", "-1234567890123456789.50",
            answer("-1234567890123456789.5"), answer("1234567890123456789.5") },
        SumCase { "SignFollowsTheLarger", "-123456789012345678901", "123456789012345678900",
            answer("-1"), answer("-246913578024691357801") },
        SumCase { "ExponentsFarApart", "1e40", "1e-40",
            answer("1" + std::string(40, '0') + "." + std::string(39, '0') + "1"),
            answer(std::string(40, '9') + "." + std::string(39, '9') + "9") },
        SumCase { "TrailingZerosFromTheExponent", "5e25", "-25e24",
            answer("25" + std::string(24, '0')), answer("75" + std::string(24, '0')) },
        SumCase { "OnlyFraction", "0.0000000000000000000123", "0.0000000000000000000877",
            answer("0.0000000000000000001"), answer("-0.0000000000000000000754") },
        SumCase { "ResultPastTheDigitBound", "9" + std::string(1'999'999, '9'), "1",
            Outcome::failure("The result has more than 2000000 digits"),
            answer("9" + std::string(1'999'998, '9') + "8") }),
    nameOf);

// Runs of nines (carries) and of zeros (borrows) of every length a word can cut, with the point
// and the exponent anywhere, so each run starts and ends at every offset within a word.
TEST(DigitSumEdges, AgreeWithTheGeneralPathAtEveryWordOffset)
{
    for (std::size_t length = 1; length <= 26; ++length)
        for (std::size_t point = 0; point <= length; point += 3) {
            std::string nines(length, '9');
            std::string powerOfTen = "1" + std::string(length, '0');
            nines.insert(point, 1, '.');
            powerOfTen.insert(point + 1, 1, '.');
            for (const char *small : { "1", "0.1", "1e-30", "9e5", "5", "0.5e-3" }) {
                expectSameSumsAnySign(nines, small);
                expectSameSumsAnySign(powerOfTen, small);
            }
            expectSameSumsAnySign(nines, powerOfTen);
            expectSameSumsAnySign(nines, nines + "1");
            if (HasFatalFailure())
                return;
        }
}

// Values near each other, written in random forms, so that they cancel down to a few digits.
TEST(DigitSumEdges, AgreeWithTheGeneralPathOnRandomNeighbours)
{
    std::mt19937 generator(20261225);
    for (int count = 0; count < 3000; ++count) {
        const int length = std::uniform_int_distribution<int>(1, 80)(generator);
        const WrittenValue value { std::bernoulli_distribution(0.5)(generator),
            randomDigits(length, generator),
            std::uniform_int_distribution<std::int64_t>(-50, 50)(generator) };
        WrittenValue other = value;
        other.negative = std::bernoulli_distribution(0.5)(generator);
        other.digits.back() = static_cast<char>('0' + (other.digits.back() - '0' + 1) % 10);
        other.exponent += std::uniform_int_distribution<std::int64_t>(-20, 20)(generator);
        expectSameSums(writtenAs(value, generator), writtenAs(other, generator));
        if (HasFatalFailure())
            return;
    }
}

// Million-digit terms: the point inside, exponents apart, and the far terms the bound refuses.
TEST(DigitSumEdges, AgreeWithTheGeneralPathOnMillionDigitTerms)
{
    std::mt19937 generator(15);
    std::string million = randomDigits(1'000'000, generator);
    million.insert(400'000, 1, '.');
    const std::string half = randomDigits(500'000, generator);
    for (const std::string &right : std::vector<std::string> { half, "-" + half + "e-300000" })
        expectSameSums(million, right);
    expectSameSums("1e999999", "1e-1000000");
    expectSameSums("1e1000000", "1e-1000000");
}

} // namespace
