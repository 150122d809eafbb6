// SPDX-License-Identifier: MIT
// Short plain operands take a fast path; the same values with an exponent take the general one.
// Both must give the same text for every operator, sign, point and overflow edge.
#include "Failure.h"
#include "number/Number.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace qorvevm::number;

// The outcome as a text: the result, or the failure's message.
std::string outcomeOf(Operator op, const std::string &left, const std::string &right)
{
    try {
        return apply(op, left, right);
    } catch (const qorvevm::Failure &failure) {
        return std::string("failed: ") + failure.what();
    }
}

// A short decimal text: up to 18 digits, a point anywhere or nowhere, either sign, zeros often.
std::string randomShortNumber(std::mt19937 &generator)
{
    const int digitCount = std::uniform_int_distribution<int>(1, 18)(generator);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text = std::bernoulli_distribution(0.4)(generator) ? "-" : "";
    const int point = std::uniform_int_distribution<int>(-1, digitCount)(generator);
    const bool manyZeros = std::bernoulli_distribution(0.2)(generator);
    for (int index = 0; index < digitCount; ++index) {
        if (index == point)
            text += '.';
        text += static_cast<char>('0' + (manyZeros && digit(generator) < 7 ? 0 : digit(generator)));
    }
    if (point == digitCount)
        text += '.';
    return text;
}

TEST(ShortPath, AgreesWithTheGeneralPath)
{
    std::mt19937 generator(20261222);
    const std::vector<std::pair<std::string, std::string>> edges {
        { "999999999999999999", "999999999999999999" },
        { "-999999999999999999", "1" },
        { "999999999999999999", "0.000000000000000001" },
        { "0.000000000000000001", "3" },
        { "9.99999999999999999", "-0.99999999999999999" },
        { "1", "70368744177664" },
        { "3", "70368744177664" },
        { "-7", "35184372088832" },
        { "5", "0" },
        { "0", "0" },
        { "-0", "7" },
        { "1", "999999999999999999" },
        { "123456789012345678", "7" },
    };
    std::vector<std::pair<std::string, std::string>> pairs = edges;
    for (int count = 0; count < 3000; ++count)
        pairs.emplace_back(randomShortNumber(generator), randomShortNumber(generator));
    for (const auto &[left, right] : pairs) {
        for (const Operator op : { Operator::Add, Operator::Subtract, Operator::Multiply,
                 Operator::Divide, Operator::Remainder }) {
            const std::string shortOutcome = outcomeOf(op, left, right);
            const std::string generalOutcome = outcomeOf(op, left + "e0", right + "e0");
            ASSERT_EQ(shortOutcome, generalOutcome)
                << left << " and " << right << " under operator " << static_cast<int>(op);
        }
        ASSERT_EQ(compare(left, right), compare(left + "e0", right + "e0"))
            << left << " vs " << right;
        ASSERT_EQ(negate(left), negate(left + "e0")) << left;
        ASSERT_EQ(normalize(left), normalize(left + "e0")) << left;
    }
}

} // namespace
