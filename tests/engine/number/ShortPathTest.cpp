// SPDX-License-Identifier: MIT
// Short plain operands (at most 18 digits, no exponent) take a fast path in apply, compare,
// negate and normalize; the general path through GMP values, which never takes it, is the
// reference. Both must give the same text for every operator, sign, point and overflow edge.
#include "GeneralPath.h"
#include "Number.h"
#include "Outcome.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace qorvevm::number;
using enginetest::outcomeOf;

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
            ASSERT_EQ(outcomeOf([&] { return apply(op, left, right); }), outcomeOf([&] {
                return applyGenerally(op, left, right);
            })) << left
                << " and " << right << " under operator " << static_cast<int>(op);
        }
        ASSERT_EQ(compare(left, right), compareGenerally(left, right)) << left << " vs " << right;
        ASSERT_EQ(negate(left), negateGenerally(left)) << left;
        ASSERT_EQ(normalize(left), normalizeGenerally(left)) << left;
    }
}

} // namespace
