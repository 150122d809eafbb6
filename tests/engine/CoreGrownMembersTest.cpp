// SPDX-License-Identifier: MIT
// The members a console user reaches for, through member statements and programs: numbers with
// and without places, powers, min and max, text slices, and the program syntax that calls them.
#include "Machine.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

using enginetest::answer;
using enginetest::failure;
using enginetest::Outcome;

// Tables of members and programs are run against the engine and compared with exact answers or
// with failure messages. Member rows work on literal texts, so they need no references; program
// rows run on four references that the fixture fills beforehand. GoogleTest builds a new fixture
// for each row, so nothing one row assigns is seen by the next. The rows sit mostly at edges: ties
// in rounding, signs of zero, digit and exponent bounds, and characters of several bytes.
std::string digits(std::size_t count, char digit = '9')
{
    // The parentheses matter: in braces, the two arguments would be taken as a list of characters
    // and not as a count and a character.
    return std::string(count, digit);
}

struct MemberCase {
    std::string name;
    // Keeps GoogleTest from printing the row's contents, which matters here because one expected
    // answer alone is two million digits long.
    friend void PrintTo(const MemberCase &row, std::ostream *out) { *out << row.name; }
    // Written in brackets, since it is an expression: "<2>" is the literal text 2.
    std::string object;
    std::string member;
    // Empty means that no params were given, which differs from "<>", the empty text: min without
    // params fails, while find with "<>" answers 1.
    std::string params;
    // Answers are compared with their brackets and digit for digit. Failure rows may give just a
    // telling part of the message, such as the quoted value that was refused.
    Outcome expected;
};

class GrownMembers : public testing::TestWithParam<MemberCase> {
protected:
    qorvevm::Machine machine;
};

TEST_P(GrownMembers, Answer)
{
    const MemberCase &row = GetParam();
    // The call runs inside outcomeOf so that a failure becomes a value to compare, and one test
    // body serves both the rows that answer and the rows that fail.
    const Outcome actual = enginetest::outcomeOf(
        [&] { return machine.evaluateMember(row.object, row.member, row.params, ""); });
    // Cut to 80 characters because some operands are 100,000 characters long and would drown the
    // report.
    EXPECT_TRUE(enginetest::matches(row.expected, actual))
        << row.object.substr(0, 80) << " " << row.member << " " << row.params.substr(0, 80);
}

// Results come back normalized: no plus sign, no padding zeros, no minus on zero. A root that is
// not exact at 32 digits is rounded to 32, half to even. The two tie rows are squares of 33-digit
// numbers ending in 5: a root ending in 125 drops the 5 and keeps the even 2, while one ending in
// 135 goes up from 3 to 4. The root of 100,000 nines lies so close under 1e50000 that it rounds up
// to it.
INSTANTIATE_TEST_SUITE_P(NumbersWithoutParams, GrownMembers,
    testing::Values(MemberCase { "abs of a negative", "<-2.50>", "abs", "", answer("<2.5>") },
        MemberCase { "abs of a positive is normalized", "<+007.10>", "abs", "", answer("<7.1>") },
        MemberCase { "abs of minus zero", "<-0.0>", "abs", "", answer("<0>") },
        MemberCase { "abs of e-notation", "<-1.5e3>", "abs", "", answer("<1500>") },
        MemberCase { "abs of a word", "<abc>", "abs", "", failure("\"abc\" is not a number") },
        MemberCase { "abs takes no params", "<1>", "abs", "<2>", failure("takes no params") },
        MemberCase { "sign of a negative", "<-0.001>", "sign", "", answer("<-1>") },
        MemberCase { "sign of zero", "<-0>", "sign", "", answer("<0>") },
        MemberCase { "sign of a positive", "<3e-9>", "sign", "", answer("<1>") },
        MemberCase { "sqrt exact", "<2.25>", "sqrt", "", answer("<1.5>") },
        MemberCase { "sqrt of a small power of ten", "<1e-6>", "sqrt", "", answer("<0.001>") },
        MemberCase { "sqrt of an odd power of ten is rounded", "<1e-5>", "sqrt", "",
            answer("<0.0031622776601683793319988935444327>") },
        MemberCase { "sqrt of two to 32 digits", "<2>", "sqrt", "",
            answer("<1.4142135623730950488016887242097>") },
        MemberCase { "sqrt of a big square is plain", "<1e40>", "sqrt", "",
            answer("<100000000000000000000>") },
        MemberCase { "sqrt far up is e-notation", "<2e100>", "sqrt", "",
            answer("<1.4142135623730950488016887242097e+50>") },
        MemberCase { "sqrt exact on a tie past 32 digits keeps an even digit",
            "<15241578753238836750495351562567062984754991619600327694072515625>", "sqrt", "",
            answer("<1.2345678901234567890123456789012e+32>") },
        MemberCase { "sqrt exact on a tie past 32 digits rounds an odd digit up",
            "<15241578753238836750495351562569532120535238533178352385430318225>", "sqrt", "",
            answer("<1.2345678901234567890123456789014e+32>") },
        MemberCase { "sqrt just below a square rounds up to it", "<" + digits(100000) + ">", "sqrt",
            "", answer("<1e+50000>") },
        MemberCase { "sqrt of zero", "<0>", "sqrt", "", answer("<0>") },
        MemberCase { "sqrt of minus zero", "<-0>", "sqrt", "", answer("<0>") },
        MemberCase {
            "sqrt of a negative quotes it", "<-4>", "sqrt", "", failure("\"-4\" is not a number") },
        MemberCase { "sqrt of a long number reads its leading digits",
            "<" + digits(100000, '3') + ">", "sqrt", "",
            answer("<5.7735026918962576450914878050196e+49999>") }),
    enginetest::nameOf<MemberCase>);

INSTANTIATE_TEST_SUITE_P(NumbersWithPlaces, GrownMembers,
    testing::Values(MemberCase { "round a half down to even", "<2.5>", "round", "", answer("<2>") },
        MemberCase { "round a half up to even", "<3.5>", "round", "", answer("<4>") },
        MemberCase { "round a negative half to even", "<-2.5>", "round", "", answer("<-2>") },
        MemberCase { "round past a half", "<2.51>", "round", "", answer("<3>") },
        MemberCase { "round to two places", "<1.2345>", "round", "<2>", answer("<1.23>") },
        MemberCase { "round to hundreds, a tie", "<1250>", "round", "<-2>", answer("<1200>") },
        MemberCase { "round to hundreds past a tie", "<1251>", "round", "<-2>", answer("<1300>") },
        MemberCase { "round carries through nines", "<9.995>", "round", "<2>", answer("<10>") },
        MemberCase {
            "round far below the place is zero", "<0.0004>", "round", "<2>", answer("<0>") },
        MemberCase { "round a negative to zero", "<-0.4>", "round", "", answer("<0>") },
        MemberCase { "round keeps an exact number", "<1.5>", "round", "<3>", answer("<1.5>") },
        MemberCase { "round of e-notation", "<1.25e-1>", "round", "<2>", answer("<0.12>") },
        MemberCase {
            "places may be written as 2.0", "<1.2345>", "round", "<2.0>", answer("<1.23>") },
        MemberCase { "floor of a negative", "<-1.25>", "floor", "<1>", answer("<-1.3>") },
        MemberCase { "floor of a positive", "<1.29>", "floor", "<1>", answer("<1.2>") },
        MemberCase { "floor of a small negative", "<-0.001>", "floor", "", answer("<-1>") },
        MemberCase { "ceil of a positive", "<1.21>", "ceil", "<1>", answer("<1.3>") },
        MemberCase { "ceil of a negative", "<-1.29>", "ceil", "<1>", answer("<-1.2>") },
        MemberCase { "ceil of a small positive", "<0.004>", "ceil", "<2>", answer("<0.01>") },
        MemberCase { "ceil to tens", "<1>", "ceil", "<-1>", answer("<10>") },
        MemberCase { "trunc toward zero", "<-1.99>", "trunc", "", answer("<-1>") },
        MemberCase { "trunc to places", "<1.99>", "trunc", "<1>", answer("<1.9>") },
        MemberCase { "places that are a fraction", "<1>", "round", "<1.5>", failure("\"1.5\"") },
        MemberCase { "places that are a word", "<1>", "floor", "<two>", failure("\"two\"") },
        MemberCase {
            "places past the exponent bound", "<1>", "ceil", "<1000001>", failure("\"1000001\"") },
        MemberCase {
            "places at the exponent bound", "<1.5>", "trunc", "<-1000000>", answer("<0>") },
        MemberCase { "round of a word", "<x>", "round", "", failure("\"x\" is not a number") }),
    enginetest::nameOf<MemberCase>);

// A negative exponent divides one by the positive power, so it rounds to 32 digits like division
// and fails for a base of zero. Bases of one and minus one need just the parity of the exponent,
// so they answer for exponents far too large to compute with: thirty nines is odd, 1e30 is even.
// Otherwise the size of the result decides: 2 ^ 7000000 would have about 2,107,000 digits and is
// refused, while 10 ^ 1999999 has exactly 2,000,000 and is given in full.
INSTANTIATE_TEST_SUITE_P(Power, GrownMembers,
    testing::Values(MemberCase { "a whole power", "<2>", "^", "<10>", answer("<1024>") },
        MemberCase { "a power of a fraction", "<1.5>", "^", "<2>", answer("<2.25>") },
        MemberCase { "an odd power of a negative", "<-2>", "^", "<3>", answer("<-8>") },
        MemberCase { "an even power of a negative", "<-2>", "^", "<4>", answer("<16>") },
        MemberCase { "a negative exponent divides", "<2>", "^", "<-2>", answer("<0.25>") },
        MemberCase { "a negative exponent rounds as division", "<3>", "^", "<-1>",
            answer("<0.33333333333333333333333333333333>") },
        MemberCase { "zero to the zero", "<0>", "^", "<0>", answer("<1>") },
        MemberCase { "zero to a negative", "<0>", "^", "<-1>", failure("Cannot divide by zero") },
        MemberCase { "zero to a positive", "<-0>", "^", "<5>", answer("<0>") },
        MemberCase { "one to a huge power", "<1>", "^", "<1e100>", answer("<1>") },
        MemberCase {
            "minus one to a huge odd power", "<-1>", "^", "<" + digits(30) + ">", answer("<-1>") },
        MemberCase { "minus one to a huge even power", "<-1.0>", "^", "<1e30>", answer("<1>") },
        MemberCase { "an exponent written 2.0", "<3>", "^", "<2.0>", answer("<9>") },
        MemberCase { "an e-notation exponent", "<2>", "^", "<1e1>", answer("<1024>") },
        MemberCase { "an e-notation base", "<1e2>", "^", "<3>", answer("<1000000>") },
        MemberCase { "a power of a tenth", "<0.1>", "^", "<3>", answer("<0.001>") },
        MemberCase {
            "a fractional exponent", "<2>", "^", "<0.5>", failure("\"0.5\" is not a whole") },
        MemberCase { "a word exponent", "<2>", "^", "<x>", failure("\"x\" is not a number") },
        MemberCase { "a power past the digit bound", "<2>", "^", "<7000000>",
            failure("more than 2000000 digits") },
        MemberCase { "a huge power is refused", "<1.0001>", "^", "<1e18>",
            failure("more than 2000000 digits") },
        MemberCase { "a power of a tenth past the digit bound", "<0.1>", "^", "<2000000>",
            failure("more than 2000000 digits") },
        MemberCase { "a power of a tenth at the digit bound", "<10>", "^", "<1999999>",
            answer("<1" + digits(1999999, '0') + ">") },
        MemberCase { "a negative power past the exponent bound", "<10>", "^", "<-1000002>",
            failure("exponent is out of range") },
        MemberCase { "a negative power within the exponent bound", "<10>", "^", "<-1000000>",
            answer("<0." + digits(999999, '0') + "1>") }),
    enginetest::nameOf<MemberCase>);

// The chosen operand is returned as it was written, so 2.50 keeps its zero, unlike the results of
// arithmetic. When both are equal the object wins, which shows where 1.0 meets 1 or 1e1 meets 10.
// Two numbers compare by value, so 9 is below 10; if one side is no number both compare as texts,
// and "9a" is above "10" because 9 sorts after 1.
INSTANTIATE_TEST_SUITE_P(MinAndMax, GrownMembers,
    testing::Values(
        MemberCase { "max answers as written", "<2.50>", "max", "<1>", answer("<2.50>") },
        MemberCase { "max of the params", "<1>", "max", "<2.50>", answer("<2.50>") },
        MemberCase { "min of numbers by value", "<10>", "min", "<9>", answer("<9>") },
        MemberCase { "a tie answers the object", "<1.0>", "min", "<1>", answer("<1.0>") },
        MemberCase { "a tie answers the object for max", "<1e1>", "max", "<10>", answer("<1e1>") },
        MemberCase { "texts by code points", "<b>", "min", "<a>", answer("<a>") },
        MemberCase { "a number and a text order as texts", "<10>", "max", "<9a>", answer("<9a>") },
        MemberCase { "min needs params", "<1>", "min", "", failure("needs a value in params") }),
    enginetest::nameOf<MemberCase>);

// Counts and positions are in characters, not bytes: the accented letter takes two bytes and the
// last character of the longer text three. Positions start at one, which leaves zero free to mean
// not found. In the near-miss row, a search that restarted at each position would compare about
// 50,000 characters at each of 50,000 starts. For repeat the size of the result matters and not
// the count: 8388609 times two bytes is two past 16 MiB, while the empty text can be repeated 1e30
// times.
INSTANTIATE_TEST_SUITE_P(Texts, GrownMembers,
    testing::Values(MemberCase { "left", "<hello>", "left", "<2>", answer("<he>") },
        MemberCase {
            "left counts characters", "<h\xC3\xA9llo>", "left", "<2>", answer("<h\xC3\xA9>") },
        MemberCase { "left past the length", "<hi>", "left", "<1e9>", answer("<hi>") },
        MemberCase { "left of none", "<hi>", "left", "<0>", answer("<>") },
        MemberCase { "right", "<hello>", "right", "<3>", answer("<llo>") },
        MemberCase { "right counts characters", "<h\xC3\xA9llo \xE6\x97\xA5>", "right", "<2>",
            answer("< \xE6\x97\xA5>") },
        MemberCase { "right past the length", "<hi>", "right", "<3>", answer("<hi>") },
        MemberCase { "a negative count", "<hi>", "left", "<-1>", failure("\"-1\"") },
        MemberCase { "a fractional count", "<hi>", "right", "<1.5>", failure("\"1.5\"") },
        MemberCase { "find", "<hello>", "find", "<l>", answer("<3>") },
        MemberCase {
            "find counts characters", "<\xC3\xA9t\xC3\xA9>", "find", "<t>", answer("<2>") },
        MemberCase { "find nothing", "<hello>", "find", "<z>", answer("<0>") },
        MemberCase { "find the empty text", "<hello>", "find", "<>", answer("<1>") },
        MemberCase { "find a longer text", "<he>", "find", "<hello>", answer("<0>") },
        MemberCase { "find among near misses", "<" + std::string(100000, 'a') + "b>", "find",
            "<" + std::string(50000, 'a') + "b>", answer("<50001>") },
        MemberCase { "repeat", "<ab>", "repeat", "<3>", answer("<ababab>") },
        MemberCase { "repeat a count between powers of two", "<abc>", "repeat", "<5>",
            answer("<abcabcabcabcabc>") },
        MemberCase { "repeat once", "<abc>", "repeat", "<1>", answer("<abc>") },
        MemberCase { "repeat none", "<ab>", "repeat", "<0>", answer("<>") },
        MemberCase { "repeat the empty text many times", "<>", "repeat", "<1e30>", answer("<>") },
        MemberCase { "repeat past the value bound", "<ab>", "repeat", "<8388609>",
            failure("longer than the limit of 16 MiB") },
        MemberCase { "repeat a negative count", "<ab>", "repeat", "<-2>", failure("\"-2\"") }),
    enginetest::nameOf<MemberCase>);

struct ProgramCase {
    std::string name;
    friend void PrintTo(const ProgramCase &row, std::ostream *out) { *out << row.name; }
    // May refer to the fixture's references by name, or to x as "this".
    std::string program;
    Outcome expected;
};

// a is 3, b is 4, t is "hello", x is -2.25.
class GrownPrograms : public testing::TestWithParam<ProgramCase> {
protected:
    // The values are picked for exact results: 3 and 4 give a root of 5, and 2.25, once its sign
    // is gone, has the root 1.5. The value of x also falls on a tie at one place. Changing one of
    // them changes the answers expected in the table below.
    GrownPrograms()
    {
        for (const char *name : { "a", "b", "t", "x" })
            machine.newReference(name);
        // Runs outside outcomeOf, so a failure here stops the test at once and does not pass for
        // the outcome of the row's program.
        machine.evaluateString("", "a := 3; b := 4; t := <hello>; x := -2.25", "");
    }

    qorvevm::Machine machine;
};

TEST_P(GrownPrograms, Answer)
{
    const ProgramCase &row = GetParam();
    // The first argument makes x the reference that "this" stands for in the rows below.
    const Outcome actual
        = enginetest::outcomeOf([&] { return machine.evaluateString("x", row.program, ""); });
    EXPECT_TRUE(enginetest::matches(row.expected, actual)) << "program: " << row.program;
}

// Power groups from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512 and not 8 ^ 2 = 64. It binds tighter
// than a minus before it, so -2 ^ 2 is -4, yet its exponent may carry a minus of its own. A member
// binds tighter still: x.abs ^ 2 squares 2.25. Params hold a full expression, and a member that
// can do without them may drop the parentheses. Names of members are closed to fields, so a.max :=
// 1 fails where a.f := 7 works, and set is refused as a call because programs assign with ":=".
INSTANTIATE_TEST_SUITE_P(ProgramSyntax, GrownPrograms,
    testing::Values(ProgramCase { "power", "2 ^ 10", answer("<1024>") },
        ProgramCase { "power from right to left", "2 ^ 3 ^ 2", answer("<512>") },
        ProgramCase { "power above unary minus", "-2 ^ 2", answer("<-4>") },
        ProgramCase { "a parenthesized negative base", "(-2) ^ 2", answer("<4>") },
        ProgramCase { "a negative exponent", "2 ^ -2", answer("<0.25>") },
        ProgramCase { "power above products", "2 * 3 ^ 2", answer("<18>") },
        ProgramCase { "a member of a name", "x.abs", answer("<2.25>") },
        ProgramCase { "a member of this", "this.abs.sqrt", answer("<1.5>") },
        ProgramCase { "a member of parentheses", "(a * a + b * b).sqrt", answer("<5>") },
        ProgramCase { "a member of a literal", "<2.25>.sqrt", answer("<1.5>") },
        ProgramCase { "a member with params", "this.round(1)", answer("<-2.2>") },
        ProgramCase { "params are an expression", "a.max(b * 2)", answer("<8>") },
        ProgramCase { "optional params left out", "x.floor", answer("<-3>") },
        ProgramCase { "a text member with params", "t.left(2) & t.right(2)", answer("<helo>") },
        ProgramCase { "members chain", "t.repeat(2).find(<oh>)", answer("<5>") },
        ProgramCase { "a member before a power", "x.abs ^ 2", answer("<5.0625>") },
        ProgramCase {
            "find in the built-in reference's empty value", "Qorve.find(<a>)", answer("<0>") },
        ProgramCase { "a field reads as before", "a.f := 7; a.f + 1", answer("<8>") },
        ProgramCase {
            "a new member cannot be a field", "a.max := 1", failure("is a member of every value") },
        ProgramCase {
            "params to a member that takes none", "a.abs(1)", failure("takes no params") },
        ProgramCase { "a member without its params", "a.max", failure("needs a value in params") },
        ProgramCase { "set is not called in programs", "a.set(1)", failure("assigns with") },
        ProgramCase { "unclosed params", "a.max(1", failure("expected \")\"") },
        ProgramCase { "a power without exponent", "2 ^", failure("expected an operand") }),
    enginetest::nameOf<ProgramCase>);

} // namespace
