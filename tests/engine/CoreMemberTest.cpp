// SPDX-License-Identifier: MIT
// Member statements against the core: the member table, operands, result names, and the
// failure messages a person reads.
#include "Machine.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

using enginetest::answer;
using enginetest::failure;
using enginetest::Outcome;

// References every case starts from: x is "hello" with the field color "red", n is "12".
class MemberFixture {
protected:
    // The test framework builds a new fixture object for each case, so a case that changes x
    // cannot affect a later one. The references r and empty get no value here and so hold the
    // empty value: r serves as the result target and empty as an operand without text.
    MemberFixture()
    {
        // References have to be made first, because a member statement on an unknown name fails
        // and does not create it.
        for (const char *name : { "r", "x", "n", "empty" })
            machine.newReference(name);
        // Values are passed as literals in angle brackets, since a bare word in params is looked
        // up as a reference name. The empty last argument means that no reference takes the
        // answer.
        machine.evaluateMember("x", "set", "<hello>", "");
        // The name color is not a built-in member, so with params given this statement sets a
        // field and leaves the value "hello" alone.
        machine.evaluateMember("x", "color", "<red>", "");
        machine.evaluateMember("n", "set", "<12>", "");
    }

    // Owned by the fixture, so its references and fields live exactly as long as one case. Tests
    // that derive from the fixture reach it directly.
    qorvevm::Machine machine;
};

// One row of the tables below. The rows fill it by position, so the order of the fields is part of
// their meaning and a new field belongs at the end. The four strings after the name are the
// arguments of evaluateMember in order, and an empty one means that the argument is left out.
struct MemberCase {
    std::string name;
    // GoogleTest finds this function by the type of its argument and uses it to show a row.
    // Without it, a failing case would print the raw bytes of the structure.
    friend void PrintTo(const MemberCase &row, std::ostream *out) { *out << row.name; }
    std::string object;
    std::string member;
    std::string params;
    std::string resultName;
    // Either an answer, brackets included, or a failure. A failure may give just a part of the
    // message, as the row expecting only 'The params "3" is neither' does.
    Outcome expected;
};

// MemberFixture is not a GoogleTest class itself, so it can be joined with TestWithParam here and
// with the plain Test further down. Being the first base, it is constructed first.
class MemberTable : public MemberFixture, public testing::TestWithParam<MemberCase> { };

// One body serves both suites below: a row that should answer and a row that should fail take the
// same path and differ only in the expected outcome.
TEST_P(MemberTable, EvaluateMemberAnswers)
{
    const MemberCase &row = GetParam();
    // The call is handed over as a lambda because the machine reports a failure by throwing. It
    // has to run inside outcomeOf for a failure to become a value that can be compared.
    const Outcome actual = enginetest::outcomeOf(
        [&] { return machine.evaluateMember(row.object, row.member, row.params, row.resultName); });
    // Prints the statement in the order of its arguments, because the name of the row alone does
    // not show what was passed.
    EXPECT_TRUE(enginetest::matches(row.expected, actual))
        << row.object << " " << row.member << " " << row.params << " -> " << row.resultName;
}

// Here a literal runs to the last bracket of its argument, so "<a>b>" holds "a>b". Length counts
// characters: the accented sample has 7 in 10 bytes. The NUL row passes 5 as the size, or the
// string would end at the NUL. Comparison is by number when both sides are numbers, so 10 > 9 is
// true. With "9a" it is by text, and "10" comes first because "1" sorts before "9". Empty params
// mean none were given, while "<>" gives the empty value.
INSTANTIATE_TEST_SUITE_P(Values, MemberTable,
    testing::Values(MemberCase { "value of a literal", "<abc>", "value", "", "", answer("<abc>") },
        MemberCase { "a literal is taken as it is", "<a>b>", "value", "", "", answer("<a>b>") },
        MemberCase { "length counts characters, not bytes", "<h\xC3\xA9llo \xE6\x97\xA5>", "length",
            "", "", answer("<7>") },
        MemberCase { "length of the empty value", "<>", "length", "", "", answer("<0>") },
        MemberCase { "a NUL character counts like any other", std::string("<a\0b>", 5), "length",
            "", "", answer("<3>") },
        MemberCase { "upper of ASCII and Latin-1 letters", "<abc \xC3\xA9z>", "upper", "", "",
            answer("<ABC \xC3\x89Z>") },
        MemberCase { "lower of ASCII and Latin-1 letters", "<ABC \xC3\x80>", "lower", "", "",
            answer("<abc \xC3\xA0>") },
        MemberCase { "upper leaves the division sign and Greek alone", "<\xC3\xB7\xCF\x89>",
            "upper", "", "", answer("<\xC3\xB7\xCF\x89>") },
        MemberCase { "trim removes spaces, tabs and line breaks", "< \t\r\n a b \n>", "trim", "",
            "", answer("<a b>") },
        MemberCase { "join", "<ab>", "&", "<cd>", "", answer("<abcd>") },
        MemberCase {
            "a member may be written as a literal", "<ab>", "<&>", "<cd>", "", answer("<abcd>") },
        MemberCase { "empty member answers the params", "<7>", "", "<8>", "", answer("<8>") },
        MemberCase {
            "empty member without params answers the object", "<7>", "<>", "", "", answer("<7>") },
        MemberCase {
            "params of the empty value are still params", "<7>", "", "<>", "", answer("<>") },
        MemberCase { "an empty object is the empty value", "", "length", "", "", answer("<0>") },
        MemberCase { "numbers compare by value", "<10>", ">", "<9>", "", answer("<true>") },
        MemberCase { "equal numbers written apart", "<1.0>", "==", "<1>", "", answer("<true>") },
        MemberCase {
            "less-than written as a literal", "<10>", "<<>", "<9>", "", answer("<false>") },
        MemberCase { "less-or-equal", "<2>", "<=", "<2>", "", answer("<true>") },
        MemberCase { "a text compares by code points", "<10>", "<", "<9a>", "", answer("<true>") },
        MemberCase {
            "an accented letter sorts after z", "<\xC3\xA9>", ">", "<z>", "", answer("<true>") },
        MemberCase { "not equal", "<a>", "!=", "<a>", "", answer("<false>") },
        MemberCase {
            "greater-or-equal written as a literal", "<b>", "<>=>", "<a>", "", answer("<true>") },
        MemberCase { "a reference as object", "n", "+", "<3>", "", answer("<15>") },
        MemberCase { "a reference as params", "<3>", "*", "n", "", answer("<36>") },
        MemberCase { "a field is read", "x", "color", "", "", answer("<red>") },
        MemberCase { "a field is set", "x", "size", "<3>", "", answer("<3>") },
        MemberCase { "set answers the new value", "x", "set", "<bye>", "", answer("<bye>") },
        MemberCase { "set from the reference itself", "x", "set", "x", "", answer("<hello>") },
        MemberCase {
            "Qorve counts no failures at first", "Qorve", "failures", "", "", answer("<0>") },
        MemberCase { "the result name takes the answer", "<1>", "+", "<2>", "r", answer("<3>") }),
    enginetest::nameOf<MemberCase>);

// Quoted texts longer than 60 characters are cut there and end in "...", so 500 letters show as
// 60. Names may have 255 characters, and the rows use 256, the first length refused. A text of 256
// plus signs is no valid name, so it is reported as an unknown member and not as a name that is
// too long. The field size fails here because it is read without params; with params the same
// member would set it.
INSTANTIATE_TEST_SUITE_P(Failures, MemberTable,
    testing::Values(MemberCase { "an unknown object reference is named", "nobody", "value", "", "",
                        failure("There is no reference named \"nobody\"") },
        MemberCase { "an unknown params reference is named", "<1>", "+", "nobody", "",
            failure("There is no reference named \"nobody\"") },
        MemberCase { "an unknown result reference is named", "<1>", "+", "<1>", "nobody",
            failure("There is no reference named \"nobody\"") },
        MemberCase { "a bad result name", "<1>", "+", "<1>", "1x",
            failure("\"1x\" is not a valid reference name") },
        MemberCase { "Qorve cannot take a result", "<1>", "+", "<1>", "Qorve",
            failure("The built-in reference \"Qorve\" cannot be changed") },
        MemberCase { "an object that is neither literal nor name", "a b", "value", "", "",
            failure("The object \"a b\" is neither a literal, written <...>, nor a "
                    "reference name") },
        MemberCase { "an object with a blank after the literal", "<12> ", "value", "", "",
            failure("The object \"<12> \" is neither") },
        MemberCase { "params that are neither literal nor name", "<1>", "+", "3", "",
            failure("The params \"3\" is neither") },
        MemberCase { "a member text that names nothing", "<a>", "a b", "", "",
            failure("There is no member \"a b\"") },
        MemberCase { "a literal has no fields", "<abc>", "color", "", "",
            failure("The value \"abc\" has no member \"color\"") },
        MemberCase { "a field never set", "x", "size", "", "",
            failure("The reference \"x\" has no field \"size\"") },
        MemberCase { "Qorve has only its own members", "Qorve", "color", "", "",
            failure("The reference \"Qorve\" has no member \"color\"") },
        MemberCase { "an operator without params", "<1>", "+", "", "",
            failure("The member \"+\" needs a value in params") },
        MemberCase { "set without params", "x", "set", "", "",
            failure("The member \"set\" needs a value in params") },
        MemberCase { "length takes no params", "<abc>", "length", "<1>", "",
            failure("The member \"length\" takes no params") },
        MemberCase { "set needs a reference", "<abc>", "set", "<1>", "",
            failure("The value \"abc\" is not a reference, so it cannot take the member "
                    "\"set\"") },
        MemberCase { "Qorve cannot be set", "Qorve", "set", "<1>", "",
            failure("The built-in reference \"Qorve\" cannot be changed") },
        MemberCase { "Qorve takes no fields", "Qorve", "pending", "<1>", "",
            failure("The built-in reference \"Qorve\" cannot be changed") },
        MemberCase { "a text that is not a number is quoted", "x", "+", "<1>", "",
            failure("\"hello\" is not a number") },
        MemberCase { "an empty operand is not a number", "<5>", "-", "empty", "",
            failure("The empty text is not a number") },
        MemberCase { "a long text is shortened in the message", "<" + std::string(500, 'a') + ">",
            "+", "<1>", "", failure("\"" + std::string(60, 'a') + "...\"") },
        MemberCase { "a field name past the length bound", "x", std::string(256, 'f'), "<1>", "",
            failure("The field name \"" + std::string(60, 'f')
                + "...\" is longer than the limit of 255 characters") },
        MemberCase { "a field name in brackets past the length bound", "x",
            "<" + std::string(256, 'f') + ">", "", "",
            failure("The field name \"" + std::string(60, 'f')
                + "...\" is longer than the limit of 255 characters") },
        MemberCase { "a long member text that is no name", "x", std::string(256, '+'), "<1>", "",
            failure("There is no member \"++++") },
        MemberCase { "an object name past the length bound", std::string(256, 'o'), "value", "", "",
            failure("The reference name \"" + std::string(60, 'o')
                + "...\" is longer than the limit of 255 characters") },
        MemberCase { "a params name past the length bound", "x", "set", std::string(256, 'p'), "",
            failure("The reference name \"" + std::string(60, 'p')
                + "...\" is longer than the limit of 255 characters") },
        MemberCase { "a result name past the length bound", "<1>", "+", "<1>",
            std::string(256, 'n'),
            failure("The reference name \"" + std::string(60, 'n')
                + "...\" is longer than the limit of 255 characters") }),
    enginetest::nameOf<MemberCase>);

// For cases that need more than one call, where a later call reads what an earlier one left
// behind. The table above compares a single outcome and does not look at stored state.
class MemberStatementTest : public MemberFixture, public testing::Test { };

TEST_F(MemberStatementTest, ResultNameKeepsTheAnswer)
{
    // The return value is ignored on purpose, as the point is what r holds afterwards.
    machine.evaluateMember("<2>", "*", "<21>", "r");
    EXPECT_EQ(machine.getMember("r", "value", ""), "<42>");
}

// Object, params and result are all x here. Both operands must be read before the result is
// stored, or the join would work on a value that is already changed.
TEST_F(MemberStatementTest, ResultMayBeTheObjectItself)
{
    // "hello" joined with itself gives "hellohello", and the next line shows that this was stored
    // in x as well as returned.
    EXPECT_EQ(machine.evaluateMember("x", "&", "x", "x"), "<hellohello>");
    EXPECT_EQ(machine.getMember("x", "value", ""), "<hellohello>");
}

// A member statement takes effect as a whole or not at all. This differs from a program, whose
// earlier statements keep their effect when a later one fails.
TEST_F(MemberStatementTest, FailingStatementChangesNothing)
{
    // The set is valid by itself and only the result name is unknown. That name has to be checked
    // before x is written, or x would end up as "5".
    EXPECT_THROW(machine.evaluateMember("x", "set", "<5>", "nobody"), qorvevm::Failure);
    // This time the params are unknown while the result name is good, so neither x nor r may be
    // touched.
    EXPECT_THROW(machine.evaluateMember("x", "set", "nobody", "r"), qorvevm::Failure);
    EXPECT_EQ(machine.getMember("x", "value", ""), "<hello>");
    EXPECT_EQ(machine.getMember("r", "value", ""), "<>");
}

TEST_F(MemberStatementTest, FieldKeepsItsLatestValue)
{
    machine.evaluateMember("x", "color", "<blue>", "");
    // The third argument of getMember is a result name too, so this read also stores "blue" in r.
    EXPECT_EQ(machine.getMember("x", "color", "r"), "<blue>");
    EXPECT_EQ(machine.getMember("r", "value", ""), "<blue>");
    EXPECT_EQ(machine.getMember("x", "value", ""), "<hello>") << "a field leaves the value be";
}

// getMember has no argument for params, so a member that needs an operand cannot succeed through
// it. The failure reads the same as that of evaluateMember with empty params.
TEST_F(MemberStatementTest, GetMemberRefusesMembersThatNeedParams)
{
    EXPECT_TRUE(enginetest::matches(Outcome::failure("The member \"&\" needs a value in params"),
        enginetest::outcomeOf([&] { return machine.getMember("x", "&", ""); })));
}

// One row for newReference, filled by position like MemberCase. The expected answer is the value
// of the reference just made.
struct NameCase {
    std::string name;
    friend void PrintTo(const NameCase &row, std::ostream *out) { *out << row.name; }
    std::string referenceName;
    Outcome expected;
};

// Uses the shared fixture because the duplicate row relies on x being there already.
class NewReferenceTable : public MemberFixture, public testing::TestWithParam<NameCase> { };

TEST_P(NewReferenceTable, NewReferenceAcceptsOnlyFreshValidNames)
{
    const NameCase &row = GetParam();
    // Both calls share one lambda. If newReference throws, getMember is skipped and the failure is
    // the outcome; if it succeeds, the answer "<>" shows that the reference exists and starts
    // empty.
    const Outcome actual = enginetest::outcomeOf([&] {
        machine.newReference(row.referenceName);
        return machine.getMember(row.referenceName, "value", "");
    });
    EXPECT_TRUE(enginetest::matches(row.expected, actual)) << row.referenceName;
}

// "X" is accepted next to the fixture's x because case matters. The lengths 255 and 256 stand on
// both sides of the limit. "Qorve" is refused as already existing, although no case creates it,
// while "this" has its own message as a reserved word. The letters must be ASCII, so a name with
// accents fails even though it is short.
INSTANTIATE_TEST_SUITE_P(Names, NewReferenceTable,
    testing::Values(NameCase { "a new reference starts empty", "total_2", answer("<>") },
        NameCase { "a name may start with an underscore", "_9", answer("<>") },
        NameCase { "names are case-sensitive", "X", answer("<>") },
        NameCase { "255 characters are enough", std::string(255, 'a'), answer("<>") },
        NameCase { "a name in use", "x", failure("A reference named \"x\" already exists") },
        NameCase {
            "the built-in name", "Qorve", failure("A reference named \"Qorve\" already exists") },
        NameCase { "the empty name", "", failure("The reference name is empty") },
        NameCase { "a leading digit", "1x",
            failure("\"1x\" is not a valid reference name: use "
                    "letters, digits and \"_\", not starting with "
                    "a digit") },
        NameCase { "a blank inside", "a b", failure("\"a b\" is not a valid reference name") },
        NameCase { "a literal", "<x>", failure("\"<x>\" is not a valid reference name") },
        NameCase { "a letter outside ASCII", "\xC3\xA9t\xC3\xA9",
            failure("is not a valid reference name") },
        NameCase { "this is reserved", "this", failure("\"this\" is a reserved word") },
        NameCase { "256 characters are too many", std::string(256, 'a'),
            failure("is longer than the limit of 255 characters") }),
    enginetest::nameOf<NameCase>);

} // namespace
