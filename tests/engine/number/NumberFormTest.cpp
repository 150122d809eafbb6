// SPDX-License-Identifier: MIT
// Which texts have the number form, and which member texts are operators.
#include "Number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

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

// Each operator text found by what it computes: 7 and 2 give a different answer under each of
// the five, so a text mapped to the wrong operator shows.
struct OperatorCase {
    const char *text;
    const char *sevenAndTwo;
};

void PrintTo(const OperatorCase &operatorCase, std::ostream *out)
{
    *out << '"' << operatorCase.text << '"';
}

class OperatorOf : public testing::TestWithParam<OperatorCase> { };

TEST_P(OperatorOf, ComputesWhatItsTextSays)
{
    const OperatorCase &operatorCase = GetParam();
    const std::optional<Operator> found = operatorOf(operatorCase.text);
    ASSERT_TRUE(found.has_value()) << '"' << operatorCase.text << "\" is an operator";
    EXPECT_EQ(qorvevm::number::apply(*found, "7", "2"), operatorCase.sevenAndTwo)
        << "7 " << operatorCase.text << " 2";
}

INSTANTIATE_TEST_SUITE_P(Operators, OperatorOf,
    testing::Values(OperatorCase { "+", "9" }, OperatorCase { "-", "5" },
        OperatorCase { "*", "14" }, OperatorCase { "/", "3.5" }, OperatorCase { "%", "1" }));

// Just outside the five: their neighbours in code points, an operator with more after it (a NUL
// included, which a C-string comparison would miss), and the look-alikes a keyboard types.
TEST(OperatorOf, RefusesTheTextsBesideTheFive)
{
    using namespace std::string_view_literals;
    for (const std::string_view text : { ""sv, "$"sv, "&"sv, ")"sv, ","sv, "."sv, "0"sv, "+\0"sv,
             "%\0"sv, "+ "sv, " +"sv, "++"sv, "-5"sv, "<+>"sv, "\u2212"sv, "\u00d7"sv, "\u00f7"sv,
             "\uff0b"sv, "\uff05"sv, "=="sv, "^"sv, "x"sv })
        EXPECT_FALSE(operatorOf(text).has_value())
            << '"' << text << "\" (" << text.size() << " bytes) is not an operator";
}

} // namespace
