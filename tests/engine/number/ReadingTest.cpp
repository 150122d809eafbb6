// SPDX-License-Identifier: MIT
// Reading number texts back: the canonical form, unary minus and numeric comparison.
#include "Failure.h"
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;

// Checks normalize, negate, compare and apply against literal texts. The Rewrite rows feed two
// parameterised suites that demand the exact result text, while the Comparison rows feed a third
// that looks only at the sign of the result. The two ReadBack tests then send quotients made by
// apply back in as operands, since a result must be valid input again. The tests share no state.
struct Rewrite {
    const char *text;
    const char *expected;
};

void PrintTo(const Rewrite &rewrite, std::ostream *out)
{
    *out << '"' << rewrite.text << '"';
}

class Normalize : public testing::TestWithParam<Rewrite> { };

TEST_P(Normalize, WritesTheCanonicalForm)
{
    EXPECT_EQ(normalize(GetParam().text), GetParam().expected) << "normalize " << GetParam().text;
}

// In "123.456e2" the exponent moves the point two of its three places, which leaves 12345.6. Zero
// keeps neither sign nor exponent, so "-0.000" and "0e5" both become "0".
INSTANTIATE_TEST_SUITE_P(Texts, Normalize,
    testing::Values(Rewrite { "1.50", "1.5" }, Rewrite { "5.", "5" }, Rewrite { "1e3", "1000" },
        Rewrite { "-0", "0" }, Rewrite { "-0.000", "0" }, Rewrite { "0e5", "0" },
        Rewrite { ".5", "0.5" }, Rewrite { "-.5", "-0.5" }, Rewrite { "007", "7" },
        Rewrite { "+12.0e1", "120" }, Rewrite { "100", "100" }, Rewrite { "1.5E-3", "0.0015" },
        Rewrite { "123.456e2", "12345.6" }, Rewrite { "1e-7", "0.0000001" },
        Rewrite { "3.3333333333333333333333333333333e+49",
            "33333333333333333333333333333333000000000000000000" }));

class Negate : public testing::TestWithParam<Rewrite> { };

TEST_P(Negate, FlipsTheSign)
{
    EXPECT_EQ(negate(GetParam().text), GetParam().expected) << "negate " << GetParam().text;
}

// The result is canonical as well as negated: "-120E-1" is -12, so "12" comes back without
// exponent or trailing point. Zero stays "0" whatever its sign.
INSTANTIATE_TEST_SUITE_P(Texts, Negate,
    testing::Values(Rewrite { "5", "-5" }, Rewrite { "-5", "5" }, Rewrite { "-0", "0" },
        Rewrite { "0.0", "0" }, Rewrite { "+1.50", "-1.5" }, Rewrite { "1e3", "-1000" },
        Rewrite { "-.25", "0.25" }, Rewrite { "-0e5", "0" }, Rewrite { "1e-7", "-0.0000001" },
        Rewrite { "-120E-1", "12" }, Rewrite { "0.000", "0" },
        Rewrite { "-3.3333333333333333333333333333333e+49",
            "33333333333333333333333333333333000000000000000000" }));

struct Comparison {
    const char *left;
    const char *right;
    int order;
};

void PrintTo(const Comparison &comparison, std::ostream *out)
{
    *out << comparison.left << " vs " << comparison.right;
}

class Compare : public testing::TestWithParam<Comparison> { };

TEST_P(Compare, OrdersByValue)
{
    const Comparison &comparison = GetParam();
    const int order = compare(comparison.left, comparison.right);
    // Folds a result of any size to -1, 0 or 1, so compare is free to return any positive or
    // negative number.
    EXPECT_EQ((order > 0) - (order < 0), comparison.order)
        << "compare " << comparison.left << " with " << comparison.right;
}

// The last pair differs only in its final decimal place, which a comparison through double would
// lose.
INSTANTIATE_TEST_SUITE_P(Texts, Compare,
    testing::Values(Comparison { "1", "1.0", 0 }, Comparison { "-0", "0", 0 },
        Comparison { "0.1", "1e-1", 0 }, Comparison { "2", "10", -1 },
        Comparison { "-2", "-10", 1 }, Comparison { "1e3", "999.9999", 1 },
        Comparison { "999.9999", "1e3", -1 }, Comparison { "5", "-5", 1 },
        Comparison { "0", "-0.0001", 1 }, Comparison { "-0.0001", "0", -1 },
        Comparison { "1e1000000", "1e-1000000", 1 }, Comparison { "-1e1000000", "1", -1 },
        Comparison { "-1e-1000000", "-1e1000000", 1 }, Comparison { "99", "100", -1 },
        Comparison { "3.3333333333333333333333333333333e+49",
            "33333333333333333333333333333333000000000000000000", 0 },
        Comparison { "1.00000000000000000000000000000000000001", "1", 1 }));

TEST(ReadBack, EveryQuotientFormReadsBackToItsValue)
{
    // None of these quotients terminates, and their sizes run from about 1e-11 to 1e49.
    for (const auto &[left, right] : std::vector<std::pair<const char *, const char *>> {
             { "1e50", "3" }, { "1", "7e10" }, { "-2", "3e-50" }, { "1", "3" }, { "1e33", "7" } }) {
        const std::string quotient = apply(Operator::Divide, left, right);
        EXPECT_TRUE(isNumber(quotient)) << quotient;
        EXPECT_EQ(compare(quotient, normalize(quotient)), 0) << quotient;
        // Adding "0" makes apply read the quotient as an operand, and the sum must match the
        // canonical text character for character.
        EXPECT_EQ(apply(Operator::Add, quotient, "0"), normalize(quotient)) << quotient;
    }
}

TEST(ReadBack, LargestENotationQuotientReadsBack)
{
    const std::string quotient = apply(Operator::Divide, "1e1000000", "3");
    // The exponent ends one below the bound of 1000000, because 1 divided by 3 moves the leading
    // digit down a place.
    EXPECT_EQ(quotient, "3.3333333333333333333333333333333e+999999");
    EXPECT_EQ(compare(quotient, "3.3333333333333333333333333333333e999999"), 0);
}

} // namespace
