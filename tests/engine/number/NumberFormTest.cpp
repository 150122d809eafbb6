// SPDX-License-Identifier: MIT
// Which texts have the number form, and which member texts are operators.
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using qorvevm::number::isNumber;
using qorvevm::number::Operator;
using qorvevm::number::operatorOf;

struct FormCase {
    const char *text;
    bool isNumber;
};

void PrintTo(const FormCase &form, std::ostream *out)
{
    *out << '"' << form.text << '"';
}

class NumberForm : public testing::TestWithParam<FormCase> { };

TEST_P(NumberForm, IsRecognised)
{
    const FormCase &form = GetParam();
    EXPECT_EQ(isNumber(form.text), form.isNumber)
        << '"' << form.text << "\" should " << (form.isNumber ? "" : "not ") << "be a number";
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberForm,
    testing::Values(FormCase { "5", true }, FormCase { "-0", true }, FormCase { "+7", true },
        FormCase { "5.", true }, FormCase { ".5", true }, FormCase { "-.5", true },
        FormCase { "12.57", true }, FormCase { "1e5", true }, FormCase { "1.5E-3", true },
        FormCase { "2e+10", true }, FormCase { "5.e3", true }, FormCase { ".5e-1", true },
        FormCase { "007", true }, FormCase { "1e0005", true },
        FormCase { "1e99999999999999999999999", true }));

INSTANTIATE_TEST_SUITE_P(NotNumbers, NumberForm,
    testing::Values(FormCase { "", false }, FormCase { "-", false }, FormCase { "+", false },
        FormCase { ".", false }, FormCase { "-.", false }, FormCase { "e5", false },
        FormCase { ".e5", false }, FormCase { "1e", false }, FormCase { "1e+", false },
        FormCase { "1e-", false }, FormCase { " 5", false }, FormCase { "5 ", false },
        FormCase { "--5", false }, FormCase { "+-5", false }, FormCase { "1.2.3", false },
        FormCase { "1e5.5", false }, FormCase { "1e5e5", false }, FormCase { "abc", false },
        FormCase { "5x", false }, FormCase { "0x10", false }, FormCase { "1,5", false },
        FormCase { "<5>", false }, FormCase { "inf", false }, FormCase { "\xd9\xa5", false }));

TEST(OperatorOf, KnowsTheFiveOperators)
{
    EXPECT_EQ(operatorOf("+"), Operator::Add);
    EXPECT_EQ(operatorOf("-"), Operator::Subtract);
    EXPECT_EQ(operatorOf("*"), Operator::Multiply);
    EXPECT_EQ(operatorOf("/"), Operator::Divide);
    EXPECT_EQ(operatorOf("%"), Operator::Remainder);
}

TEST(OperatorOf, RefusesOtherTexts)
{
    for (const char *text : { "", "<+>", "++", " +", "x", "==", "&", "^" })
        EXPECT_FALSE(operatorOf(text).has_value()) << '"' << text << "\" is not an operator";
}

} // namespace
