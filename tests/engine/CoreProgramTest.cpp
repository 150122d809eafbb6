// SPDX-License-Identifier: MIT
// String evaluation against the core: grammar, precedence, scope rules, assignments and
// syntax errors with their positions.
#include "Machine.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

using enginetest::answer;
using enginetest::failure;
using enginetest::Outcome;

// One row for evaluateString, filled by position. The object gives the scope in which the program
// runs, and an empty one means there is no object.
struct ProgramCase {
    std::string name;
    friend void PrintTo(const ProgramCase &row, std::ostream *out) { *out << row.name; }
    std::string object;
    std::string program;
    // What the program itself returns. An empty answer means that it has no value, as after a
    // final assignment, and differs from "<>", which is the empty value.
    Outcome expected;
    // then, when not empty: this program's answer shows the effect
    std::string check = {};
    // Compared only when check is given. Both fields have defaults, so rows that care about the
    // answer alone can leave them out.
    std::string checkAnswer = {};
};

// x is "hello" with the field color "red", n is "12", color is a reference too; w is long enough
// that changing it moves its text.
class ProgramTable : public testing::TestWithParam<ProgramCase> {
protected:
    // Runs anew for each row, so assignments made by one program are not seen by the next.
    ProgramTable()
    {
        // Programs cannot create references by assignment, so the names they assign to are made
        // here.
        for (const char *name : { "x", "n", "color", "r", "w" })
            machine.newReference(name);
        // 32 characters, more than common string implementations keep inside the string object, so
        // a new value is likely to move the text. The rows that read in place build on this
        // length: w & w gives 64, and joining that with "!" and itself gives 64 + 1 + 64 = 129.
        machine.evaluateMember("w", "set", "<abcdefghijklmnopqrstuvwxyz012345>", "");
        machine.evaluateMember("x", "set", "<hello>", "");
        // Together with the reference named color, this gives one name two meanings, which the
        // scope rows need to show which one is found first.
        machine.evaluateMember("x", "color", "<red>", "");
        machine.evaluateMember("n", "set", "<12>", "");
        machine.evaluateMember("color", "set", "<the reference>", "");
    }

    // The check program runs on this same machine after the main one, which is how it can see the
    // effect.
    qorvevm::Machine machine;
};

// Runs the program, compares its outcome, then looks at the side effect if the row names one. The
// second step also follows an expected failure, so a row can show what a failed program left
// behind.
TEST_P(ProgramTable, EvaluateStringAnswers)
{
    const ProgramCase &row = GetParam();
    // The empty third argument means that no reference takes the value. Syntax errors and failures
    // while running both arrive as a thrown failure and become an outcome here.
    const Outcome actual = enginetest::outcomeOf(
        [&] { return machine.evaluateString(row.object, row.program, ""); });
    EXPECT_TRUE(enginetest::matches(row.expected, actual)) << "program: " << row.program;
    if (row.check.empty())
        return;
    // The check runs without an object, so a bare name in it means a reference and not a field. It
    // is not wrapped in outcomeOf, so a check that throws fails the test.
    EXPECT_EQ(machine.evaluateString("", row.check, ""), row.checkAnswer)
        << "after " << row.program << ", " << row.check;
}

// The operators bind from tight to loose: unary minus, then * / %, then + -, then &, then
// comparisons. So "2 * 3 & 1 + 1" joins 6 and 2 to "62", and "7 % 4 * 2" goes from left to right
// as 3 * 2 = 6. A "<" after an operand is less-than, and where an operand is due it opens a
// literal, so "1 <<2>" compares 1 with 2. A bare number keeps its text until it is calculated
// with: "1.50" stays "1.50".
INSTANTIATE_TEST_SUITE_P(Expressions, ProgramTable,
    testing::Values(ProgramCase { "an empty program has no value", "", "", answer("") },
        ProgramCase { "blanks alone have no value", "", " \n\t", answer("") },
        ProgramCase { "a literal", "", "<a b>", answer("<a b>") },
        ProgramCase {
            "a literal ends at its first closing bracket", "", "<a> & <b>", answer("<ab>") },
        ProgramCase { "multiplication before addition", "", "1 + 2 * 3", answer("<7>") },
        ProgramCase { "parentheses first", "", "(1 + 2) * 3", answer("<9>") },
        ProgramCase { "subtraction from left to right", "", "10 - 4 - 3", answer("<3>") },
        ProgramCase { "division from left to right", "", "8 / 4 / 2", answer("<1>") },
        ProgramCase { "remainder with multiplication", "", "7 % 4 * 2", answer("<6>") },
        ProgramCase { "arithmetic before join", "", "2 * 3 & 1 + 1", answer("<62>") },
        ProgramCase { "join before comparison", "", "<a> & <b> == <ab>", answer("<true>") },
        ProgramCase { "comparisons from left to right", "", "1 < 2 == <true>", answer("<true>") },
        ProgramCase {
            "less-than between operands, literal after it", "", "1 <<2>", answer("<true>") },
        ProgramCase { "less-or-equal", "", "2 <= 2", answer("<true>") },
        ProgramCase { "greater", "", "<b> > <a>", answer("<true>") },
        ProgramCase { "not equal", "", "1.0 != 1", answer("<false>") },
        ProgramCase { "unary minus", "", "-n", answer("<-12>") },
        ProgramCase { "unary minus twice", "", "- -3", answer("<3>") },
        ProgramCase { "unary minus before multiplication", "", "-2 * 3", answer("<-6>") },
        ProgramCase { "minus zero is zero", "", "-0", answer("<0>") },
        ProgramCase { "bare numbers", "", ".5 + 5. + 1e1", answer("<15.5>") },
        ProgramCase { "a bare number is its text", "", "1.50", answer("<1.50>") },
        ProgramCase { "line breaks between tokens", "", "1 +\r\n\t2", answer("<3>") },
        ProgramCase { "the last statement answers", "", "1; 2", answer("<2>") },
        ProgramCase { "a trailing semicolon", "", "1; 2;", answer("<2>") },
        ProgramCase {
            "an assignment at the end has no value", "", "x := 1", answer(""), "x", "<1>" },
        ProgramCase { "assignment, then its value", "", "x := x & <!>; x", answer("<hello!>") },
        ProgramCase { "a division by zero", "", "1 / 0", failure("Cannot divide by zero") },
        ProgramCase { "zero by zero", "", "0 % 0", failure("Result is undefined") },
        ProgramCase { "minus of a text", "", "-<abc>", failure("\"abc\" is not a number") }),
    enginetest::nameOf<ProgramCase>);

// Members apply from left to right, each to the answer of the one before: x.upper gives "HELLO"
// and its length is 5. A member also follows a literal or parentheses. Just a reference has
// fields, so the result of an expression can take built-in members only. The program syntax has no
// params in "x.set", so it fails with the same message as the direct call.
INSTANTIATE_TEST_SUITE_P(Members, ProgramTable,
    testing::Values(ProgramCase { "name.length", "", "x.length", answer("<5>") },
        ProgramCase { "name.field", "", "x.color", answer("<red>") },
        ProgramCase { "members in a row", "", "x.upper.length", answer("<5>") },
        ProgramCase { "a member of a literal", "", "<ab>.upper", answer("<AB>") },
        ProgramCase { "a member of parentheses", "", "(x & x).length", answer("<10>") },
        ProgramCase { "Qorve's members", "", "Qorve.failures & Qorve.pending", answer("<00>") },
        ProgramCase { "a value has no fields", "", "<ab>.color",
            failure("The value \"ab\" has no member \"color\"") },
        ProgramCase { "a field never set", "", "x.size",
            failure("The reference \"x\" has no field \"size\"") },
        ProgramCase { "a member that needs params", "", "x.set",
            failure("The member \"set\" needs a value in params") }),
    enginetest::nameOf<ProgramCase>);

// A bare name is looked up as a field of the object first, then as a reference. In x, color is the
// field "red"; in n, which has no such field, it is the reference. Assignment follows the same
// order, so "color := <blue>" in x changes the field, and the check joins "blue" with the
// untouched "the reference". Assigning to an unknown bare name fails, while x.size creates the
// field. The last row shows that nothing is rolled back: n stays 5 after the division fails.
INSTANTIATE_TEST_SUITE_P(Scope, ProgramTable,
    testing::Values(ProgramCase { "this is the object's value", "x", "this", answer("<hello>") },
        ProgramCase { "this of a literal object", "<lit>", "this & this", answer("<litlit>") },
        ProgramCase { "this without an object is empty", "", "this", answer("<>") },
        ProgramCase { "a bare name is a field of the object first", "x", "color", answer("<red>") },
        ProgramCase { "then a reference", "x", "n", answer("<12>") },
        ProgramCase {
            "without a reference object, a reference", "n", "color", answer("<the reference>") },
        ProgramCase { "this.field", "x", "this.color", answer("<red>") },
        ProgramCase { "a field in scope takes an assignment", "x", "color := <blue>", answer(""),
            "x.color & color", "<bluethe reference>" },
        ProgramCase {
            "this takes an assignment", "x", "this := <new>; this", answer("<new>"), "x", "<new>" },
        ProgramCase {
            "a reference takes an assignment", "x", "n := n + 1", answer(""), "n", "<13>" },
        ProgramCase { "name.field takes an assignment", "", "x.size := 3; x.size * 2",
            answer("<6>"), "x.size", "<3>" },
        ProgramCase {
            "this.field takes an assignment", "x", "this.size := 4", answer(""), "x.size", "<4>" },
        ProgramCase {
            "the scope reads the object as it changes", "x", "this := 1; this + 1", answer("<2>") },
        ProgramCase {
            "an unknown name", "", "nobody", failure("There is no reference named \"nobody\"") },
        ProgramCase { "assignment makes no reference", "", "y := 2",
            failure("There is no reference named \"y\"") },
        ProgramCase { "this of a literal takes no assignment", "<lit>", "this := 1",
            failure("The object is not a reference, so \"this\" cannot be assigned") },
        ProgramCase { "a field has no fields", "x", "color.shade := 1",
            failure("\"color\" is not a reference, so it has no field \"shade\"") },
        ProgramCase { "Qorve takes no assignment", "", "Qorve := 1",
            failure("The built-in reference \"Qorve\" cannot be changed") },
        ProgramCase { "Qorve takes no fields", "", "Qorve.pending := 1",
            failure("The built-in reference \"Qorve\" cannot be changed") },
        ProgramCase {
            "an unknown object", "nobody", "1", failure("There is no reference named \"nobody\"") },
        ProgramCase { "statements before a failure keep their effect", "", "n := 5; 1 / 0",
            failure("Cannot divide by zero"), "n", "<5>" }),
    enginetest::nameOf<ProgramCase>);

// Names are read in place, not copied: what a name gave must not change when it is assigned.
INSTANTIATE_TEST_SUITE_P(ReadInPlace, ProgramTable,
    testing::Values(ProgramCase { "a name assigned from itself, twice", "",
                        "w := w & w; w := w & <!> & w; w.length", answer("<129>") },
        ProgramCase { "a name's value, then the name assigned", "", "w; w := <short>", answer(""),
            "w", "<short>" },
        ProgramCase { "a name assigned its own value", "", "w := w; w",
            answer("<abcdefghijklmnopqrstuvwxyz012345>") },
        ProgramCase { "a field and its reference from each other", "w",
            "this.f := this & this; this := this.f & -1; this.f := this; f.length",
            answer("<66>") },
        ProgramCase { "a value of the size held, then a longer and a shorter one", "",
            "n := 34; n := n + 66; n := n - 1; n", answer("<99>"), "n", "<99>" },
        ProgramCase { "a literal outlives its statement", "", "<kept>; ", answer("<kept>") },
        ProgramCase { "this without an object, searched and joined", "",
            "this.find(<a>) & this & this.find(this)", answer("<01>") }),
    enginetest::nameOf<ProgramCase>);

// Positions start at 1 and count characters, and an error at the end is one past the last: "1 +"
// has 3 characters and reports 4. In the accented row the bracket is character 7 but byte 8. An
// unclosed literal is reported where it opens. "5.length" reads "5." as a number, so the error is
// at the "l", character 3. The whole program is parsed before it runs: "n := 99; (" fails at 11
// and n is still 12.
INSTANTIATE_TEST_SUITE_P(SyntaxErrors, ProgramTable,
    testing::Values(
        ProgramCase { "an operand missing at the end", "", "1 +",
            failure("Syntax error at character 4: expected an operand, found the end of "
                    "the program") },
        ProgramCase { "an unclosed parenthesis", "", "(1",
            failure("Syntax error at character 3: expected \")\", found the end of the "
                    "program") },
        ProgramCase { "an unclosed literal", "", "1 & <abc",
            failure("Syntax error at character 5: the literal is not closed with "
                    "\">\"") },
        ProgramCase { "two operands in a row", "", "1 2",
            failure("Syntax error at character 3: expected an operator, \";\" or the end "
                    "of the program, found \"2\"") },
        ProgramCase { "text after a literal's end", "", "<a>b>",
            failure("Syntax error at character 4: expected an operator") },
        ProgramCase { "a member name missing", "", "x.(",
            failure("Syntax error at character 3: expected a member name after \".\"") },
        ProgramCase { "no member after a bare number", "", "5.length",
            failure("Syntax error at character 3") },
        ProgramCase { "an incomplete exponent", "", "1e", failure("Syntax error at character 2") },
        ProgramCase { "positions count characters, not bytes", "", "<\xC3\xA9> + )",
            failure("Syntax error at character 7: expected an operand, found \")\"") },
        ProgramCase { "a character that starts nothing", "", "\xC3\xA9",
            failure("Syntax error at character 1: expected an operand, found "
                    "\"\xC3\xA9\"") },
        ProgramCase { "an assignment without a value", "",
            "x := ", failure("Syntax error at character 6: expected an operand") },
        ProgramCase { "a built-in member takes no assignment", "", "x.length := 1",
            failure("Syntax error at character 3: \"length\" is a member of every "
                    "value and cannot be assigned") },
        ProgramCase { "two members on an assignment's target", "", "x.a.b := 1",
            failure("Syntax error at character 7") },
        ProgramCase { "a syntax error later stops the whole program", "", "n := 99; (",
            failure("Syntax error at character 11"), "n", "<12>" },
        ProgramCase { "a field name past the length bound", "", "x." + std::string(256, 'f'),
            failure("Syntax error at character 3: the name \"" + std::string(60, 'f')
                + "...\" is longer than the limit of 255 characters") },
        ProgramCase { "a reference name past the length bound", "", std::string(256, 'r') + " := 1",
            failure("Syntax error at character 1: the name \"" + std::string(60, 'r')
                + "...\" is longer than the limit of 255 characters") }),
    enginetest::nameOf<ProgramCase>);

// Covers the result argument, which the tables leave empty. It needs no prepared values, so it
// builds its own machine without a fixture.
TEST(ProgramResult, ResultNameTakesTheValueAndNotANonValue)
{
    qorvevm::Machine machine;
    // The result reference has to exist beforehand, because naming it as the result does not
    // create it.
    machine.newReference("r");
    machine.newReference("x");
    // The value is returned and stored, so the same "<42>" is expected from the call and from r.
    EXPECT_EQ(machine.evaluateString("", "6 * 7", "r"), "<42>");
    EXPECT_EQ(machine.getMember("r", "value", ""), "<42>");
    // The assignment succeeds but yields no value. Storing an empty value in r here would wipe out
    // the 42 from the earlier program, and the last check guards against that.
    EXPECT_EQ(machine.evaluateString("", "x := 1", "r"), "");
    EXPECT_EQ(machine.getMember("r", "value", ""), "<42>")
        << "a program without a value leaves the result as it was";
}

} // namespace
