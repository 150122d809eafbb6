// SPDX-License-Identifier: MIT
// What one reading of a number text tells its caller before any arithmetic: its form within the
// bounds, its digits and its exponent, which size the work; and that digit runs end exactly where
// a non-digit stands, wherever it falls in the words they are read by.
#include "number/Bounds.h"
#include "number/Number.h"

#include <gtest/gtest.h>

namespace {

using namespace qorvevm::number;
using Form = NumberReading::Form;

struct ReadingCase {
    std::string text;
    Form form;
    std::size_t digitCount;
    std::int64_t exponent;
};

void PrintTo(const ReadingCase &reading, std::ostream *out)
{
    *out << '"' << reading.text.substr(0, 40) << '"';
}

class Reading : public testing::TestWithParam<ReadingCase> { };

TEST_P(Reading, SizesTheOperand)
{
    const ReadingCase &expected = GetParam();
    const NumberReading reading = readNumber(expected.text);
    EXPECT_EQ(reading.form, expected.form) << expected.text.substr(0, 40);
    EXPECT_EQ(reading.digitCount(), expected.digitCount) << expected.text.substr(0, 40);
    EXPECT_EQ(reading.exponent, expected.exponent) << expected.text.substr(0, 40);
    EXPECT_EQ(reading.hasNumberForm(), isNumber(expected.text)) << expected.text.substr(0, 40);
}

constexpr std::int64_t pastTheBound = maximumExponent + 1;

INSTANTIATE_TEST_SUITE_P(Forms, Reading,
    testing::Values(ReadingCase { "12", Form::Number, 2, 0 },
        ReadingCase { "-12.570", Form::Number, 5, 0 }, ReadingCase { ".5", Form::Number, 1, 0 },
        ReadingCase { "5.", Form::Number, 1, 0 }, ReadingCase { "1.5E-3", Form::Number, 2, -3 },
        ReadingCase { "2e+0010", Form::Number, 1, 10 },
        ReadingCase { "1e1000000", Form::Number, 1, 1'000'000 },
        ReadingCase { "1e-1000000", Form::Number, 1, -1'000'000 },
        ReadingCase { "1e00000001000000", Form::Number, 1, 1'000'000 },
        ReadingCase { "1e1000001", Form::ExponentOutOfRange, 1, pastTheBound },
        ReadingCase { "-1e-99999999999999999999", Form::ExponentOutOfRange, 1, -pastTheBound },
        ReadingCase { std::string(2'000'000, '7'), Form::Number, 2'000'000, 0 },
        ReadingCase { std::string(2'000'001, '7') + "e9999999", Form::TooManyDigits, 2'000'001,
            pastTheBound },
        ReadingCase { std::string(2'000'001, '7') + "x", Form::NotANumber, 0, 0 },
        ReadingCase { "", Form::NotANumber, 0, 0 }, ReadingCase { "-.", Form::NotANumber, 0, 0 },
        ReadingCase { "1e", Form::NotANumber, 0, 0 },
        ReadingCase { "12345678.9e5x", Form::NotANumber, 0, 0 }));

// Each byte that is no digit, placed at every offset of a run long enough to span words: the
// run must end right before it, and only the point and the exponent letter continue a number.
TEST(Reading, EndsADigitRunAtTheFirstNonDigit)
{
    const std::string neighbours { '/', ':', '\0', ' ', '\x7f', '\x80', '\xb9', '\xba', '\xff', '.',
        'e' };
    for (std::size_t before = 0; before <= 19; ++before)
        for (const char stop : neighbours) {
            const std::string text = std::string(before, '3') + stop + std::string(9, '4');
            const NumberReading reading = readNumber(text);
            const bool continues = stop == '.' || (stop == 'e' && before > 0);
            EXPECT_EQ(reading.hasNumberForm(), continues)
                << before << " digits, then byte " << int(static_cast<unsigned char>(stop));
            if (reading.hasNumberForm()) {
                EXPECT_EQ(reading.integerDigits.size(), before);
            }
        }
}

} // namespace
