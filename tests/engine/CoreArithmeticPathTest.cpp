// SPDX-License-Identifier: MIT
// A program's arithmetic takes short plain operands straight from their texts; every other pair
// is read, charged what its exponents add, then computed. Both ways must give the same answer or
// failure and charge the same work, at the edges of what is short.
#include "Member.h"
#include "Outcome.h"
#include "Work.h"

#include "number/Number.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using enginetest::outcomeOf;
namespace number = qorvevm::number;
using qorvevm::WorkMeter;

struct OperandsCase {
    std::string name;
    friend void PrintTo(const OperandsCase &row, std::ostream *out) { *out << row.name; }
    std::string left;
    std::string right;
};

class ArithmeticPath : public testing::TestWithParam<OperandsCase> {
protected:
    std::atomic<bool> stopRequested { false };
};

// What the member did before the short texts were taken straight: both operands read, the
// exponents charged, then the operation on the readings.
enginetest::Outcome throughReadings(number::Operator op, const OperandsCase &row, WorkMeter &work)
{
    return outcomeOf([&] {
        const number::NumberReading left = number::readNumber(row.left);
        const number::NumberReading right = number::readNumber(row.right);
        work.charge(qorvevm::work::ofExponents(op, left, right));
        return number::apply(op, left, right);
    });
}

TEST_P(ArithmeticPath, AnswersAndChargesAsTheReadingsDo)
{
    const OperandsCase &row = GetParam();
    for (const std::string_view symbol : { "+", "-", "*", "/", "%" }) {
        const number::Operator op = *number::operatorOf(symbol);
        const qorvevm::Member &member = *qorvevm::memberOf(symbol).row;
        WorkMeter direct(stopRequested, WorkMeter::Unlimited, WorkMeter::Unlimited);
        const enginetest::Outcome actual
            = outcomeOf([&] { return member.evaluate(row.left, row.right, &direct); });
        WorkMeter reading(stopRequested, WorkMeter::Unlimited, WorkMeter::Unlimited);
        EXPECT_EQ(actual, throughReadings(op, row, reading))
            << row.left << ' ' << symbol << ' ' << row.right;
        EXPECT_EQ(direct.used(), reading.used())
            << "work charged for " << row.left << ' ' << symbol << ' ' << row.right;
    }
}

INSTANTIATE_TEST_SUITE_P(ShortTexts, ArithmeticPath,
    testing::Values(OperandsCase { "a counter", "100001", "1" },
        OperandsCase { "signs and points", "+5", "-.5" },
        OperandsCase { "a point at either end", "5.", ".25" },
        OperandsCase { "negative zero", "-0", "0.000" },
        OperandsCase { "a zero divisor", "7", "0" }, OperandsCase { "zero over zero", "0", "-0" },
        OperandsCase {
            "eighteen digits that overflow", "999999999999999999", "999999999999999999" },
        OperandsCase { "alignment that overflows", "999999999999999999", "0.000000000000000001" },
        OperandsCase { "nineteen digits", "1234567890123456789", "1" },
        OperandsCase { "twenty bytes, eighteen digits", "-12345678.9012345678", "2" },
        OperandsCase { "leading zeros past twenty bytes", "000000000000000000001", "1" }),
    enginetest::nameOf<OperandsCase>);

// Short texts that write an exponent are charged its alignment: the exponent bound's sums are
// kept to what the budget allows.
INSTANTIATE_TEST_SUITE_P(Exponents, ArithmeticPath,
    testing::Values(OperandsCase { "a small exponent", "1e5", "1" },
        OperandsCase { "a negative exponent", "2", "1E-5" },
        OperandsCase { "an exponent of zero", "1e0", "3" },
        OperandsCase { "the exponent bound", "1e999999", "1" },
        OperandsCase { "both at the bound", "-1e999999", "1e-999999" },
        OperandsCase { "past the bound", "1e1000001", "1" }),
    enginetest::nameOf<OperandsCase>);

INSTANTIATE_TEST_SUITE_P(NotNumbers, ArithmeticPath,
    testing::Values(OperandsCase { "the empty text", "", "1" },
        OperandsCase { "a sign alone", "-", "1" }, OperandsCase { "a point alone", "1", "." },
        OperandsCase { "two points", "1.2.3", "1" }, OperandsCase { "a blank", " 5", "1" },
        OperandsCase { "a word", "5", "abc" },
        OperandsCase { "an exponent without digits", "1e", "1" }),
    enginetest::nameOf<OperandsCase>);

} // namespace
