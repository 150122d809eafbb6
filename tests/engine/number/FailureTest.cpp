// SPDX-License-Identifier: MIT
// Every failure of the number operations and the message it gives.
#include "Failure.h"
#include "number/Number.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;

// Pairs an operation that must fail with the exact message it must give. The parameterised test
// runs the stored call and compares the text of the thrown Failure. Three groups of rows cover
// texts that are not numbers, zero divisors, and bounds on digits and exponents. The call is
// stored rather than made in the row, so that it throws inside the test's try block and not while
// the rows are being built.
struct FailureCase {
    const char *name;
    std::function<void()> call;
    std::string message;
};

void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

class Failures : public testing::TestWithParam<FailureCase> { };

TEST_P(Failures, SayWhatWentWrong)
{
    try {
        GetParam().call();
        // FAIL records the failure and returns from the test, so the handler below sees only what
        // the call threw. An exception of another type is not caught here and gtest reports it as
        // a failure.
        FAIL() << "succeeded; expected the failure: " << GetParam().message;
    } catch (const qorvevm::Failure &failure) {
        EXPECT_EQ(failure.what(), GetParam().message);
    }
}

// The name becomes part of the test's name, so it must be unique within its group and hold only
// letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<FailureCase> &info)
{
    return info.param.name;
}

std::function<void()> applying(Operator op, std::string left, std::string right)
{
    // Captured by copy, because the parameters are gone by the time the test makes the call.
    return [=] { apply(op, left, right); };
}

// When both operands are bad, the left one is named. Empty text has a message of its own, as there
// is nothing to quote, and a long text is quoted by at most its first 60 bytes followed by dots.
INSTANTIATE_TEST_SUITE_P(NotANumber, Failures,
    testing::Values(FailureCase { "LeftQuoted", applying(Operator::Add, "abc", "1"),
                        "\"abc\" is not a number" },
        FailureCase {
            "RightQuoted", applying(Operator::Divide, "1", "x5"), "\"x5\" is not a number" },
        FailureCase {
            "LeftReportedFirst", applying(Operator::Multiply, "a", "b"), "\"a\" is not a number" },
        FailureCase {
            "EmptyRight", applying(Operator::Add, "5", ""), "The empty text is not a number" },
        FailureCase {
            "EmptyLeft", applying(Operator::Remainder, "", "5"), "The empty text is not a number" },
        FailureCase { "BlankAround", [] { normalize(" 5"); }, "\" 5\" is not a number" },
        FailureCase { "DoubleMinus", [] { negate("--5"); }, "\"--5\" is not a number" },
        FailureCase { "ComparedWithWord", [] { compare("1", "one"); }, "\"one\" is not a number" },
        FailureCase {
            "ComparedWordsReportTheLeft", [] { compare("a", "b"); }, "\"a\" is not a number" },
        FailureCase { "LongTextQuotedByItsStart",
            applying(Operator::Add, std::string(100, 'x'), "1"),
            "\"" + std::string(60, 'x') + "...\" is not a number" },
        FailureCase { "LongTextCutBetweenCharacters",
            applying(
                Operator::Add,
                "a" +
                    [] {
                        // Two-byte UTF-8 characters after a one-byte "a" start at odd offsets, so
                        // byte 60 falls in the middle of one.
                        std::string accents;
                        for (int count = 0; count < 50; ++count)
                            accents += "\xc3\xa9";
                        return accents;
                    }(),
                "1"),
            "\"a" +
                [] {
                    // 1 + 29 × 2 = 59 bytes. A thirtieth character would need byte 61, so the
                    // quotation ends one byte short of 60 rather than split it.
                    std::string accents;
                    for (int count = 0; count < 29; ++count)
                        accents += "\xc3\xa9";
                    return accents;
                }()
                + "...\" is not a number" }),
    nameOf);

// A zero divisor counts by value, however it is written: "0.0" and "-0e5" are zeros too. Zero over
// zero has its own message, which takes precedence over the one for dividing by zero, for the
// remainder as well.
INSTANTIATE_TEST_SUITE_P(DivisionByZero, Failures,
    testing::Values(FailureCase { "DivideByZero", applying(Operator::Divide, "5", "0"),
                        "Cannot divide by zero" },
        FailureCase { "DivideNegativeByZeroDecimal", applying(Operator::Divide, "-5", "0.0"),
            "Cannot divide by zero" },
        FailureCase {
            "RemainderByZero", applying(Operator::Remainder, "5", "0"), "Cannot divide by zero" },
        FailureCase { "ZeroOverZero", applying(Operator::Divide, "0", "0"), "Result is undefined" },
        FailureCase { "ZeroOverZeroWrittenDifferently", applying(Operator::Divide, "0.0", "-0e5"),
            "Result is undefined" },
        FailureCase {
            "ZeroRemainderZero", applying(Operator::Remainder, "0", "-0"), "Result is undefined" }),
    nameOf);

// Input digits are counted as written, so 2000001 zeros are refused although their value is zero.
// Results can pass a bound from operands within it: 1e1000000 + 1e-1000000 needs 1000001 digits
// before the point and 1000000 after, one too many. The normalized and negated texts have 1500001
// digits and a permitted exponent, but need 2500001 decimal places written out. Quotients that
// don't end are held by their exponent instead: 1e1000000 / 3e-2 is 3.33…e1000001, one past the
// limit.
INSTANTIATE_TEST_SUITE_P(Bounds, Failures,
    testing::Values(
        FailureCase { "InputDigits", [] { apply(Operator::Add, std::string(2'000'001, '1'), "1"); },
            "The number has more than 2000000 digits" },
        FailureCase { "InputLeadingZerosCount",
            [] { apply(Operator::Add, std::string(2'000'001, '0'), "1"); },
            "The number has more than 2000000 digits" },
        FailureCase { "InputExponent", applying(Operator::Add, "1e1000001", "1"),
            "The exponent of \"1e1000001\" is out of range (-1000000 to 1000000)" },
        FailureCase { "InputNegativeExponent", applying(Operator::Add, "1", "1e-1000001"),
            "The exponent of \"1e-1000001\" is out of range (-1000000 to 1000000)" },
        FailureCase { "InputExponentPastAnyInteger",
            applying(Operator::Add, "1e99999999999999999999999", "1"),
            "The exponent of \"1e99999999999999999999999\" is out of range (-1000000 to 1000000)" },
        FailureCase { "ProductDigits", applying(Operator::Multiply, "1e1000000", "1e1000000"),
            "The result has more than 2000000 digits" },
        FailureCase { "SumDigits", applying(Operator::Add, "1e1000000", "1e-1000000"),
            "The result has more than 2000000 digits" },
        FailureCase { "DifferenceDigits",
            applying(Operator::Subtract, "1.1e-1000000", "-1e1000000"),
            "The result has more than 2000000 digits" },
        FailureCase { "ExactQuotientDigits", applying(Operator::Divide, "1e1000000", "1e-1000000"),
            "The result has more than 2000000 digits" },
        FailureCase { "RemainderDigits",
            applying(Operator::Remainder, "-1.1e-1000000", "1e1000000"),
            "The result has more than 2000000 digits" },
        FailureCase { "NormalizedDigits",
            [] { normalize("." + std::string(1'500'000, '0') + "1e-1000000"); },
            "The result has more than 2000000 digits" },
        FailureCase { "NegatedDigits",
            [] { negate("." + std::string(1'500'000, '0') + "1e-1000000"); },
            "The result has more than 2000000 digits" },
        FailureCase { "NegatedExponent", [] { negate("1e1000001"); },
            "The exponent of \"1e1000001\" is out of range (-1000000 to 1000000)" },
        FailureCase { "ComparedExponents", [] { compare("1e1000001", "1e-1000002"); },
            "The exponent of \"1e1000001\" is out of range (-1000000 to 1000000)" },
        FailureCase { "QuotientExponent", applying(Operator::Divide, "1e1000000", "3e-2"),
            "The result's exponent is out of range (-1000000 to 1000000)" },
        FailureCase { "QuotientNegativeExponent", applying(Operator::Divide, "1e-1000000", "3"),
            "The result's exponent is out of range (-1000000 to 1000000)" }),
    nameOf);

} // namespace
