// SPDX-License-Identifier: MIT
// The engine's bounds: each input past one fails with a message that names it, at once and
// without a crash, a hang or memory out of proportion to the input.
#include "Limits.h"
#include "Machine.h"
#include "Outcome.h"

#include <gtest/gtest.h>

namespace {

using enginetest::Outcome;
using qorvevm::limits::Mebibyte;

std::string repeated(std::string_view piece, std::size_t count)
{
    std::string result;
    result.reserve(piece.size() * count);
    for (std::size_t index = 0; index < count; ++index)
        result += piece;
    return result;
}

struct BoundCase {
    std::string name;
    friend void PrintTo(const BoundCase &row, std::ostream *out) { *out << row.name; }
    std::string program;
    Outcome expected;
};

// x holds 8 MiB, so that a few steps reach each bound.
class ProgramBounds : public testing::TestWithParam<BoundCase> {
protected:
    ProgramBounds()
    {
        machine.newReference("x");
        machine.newReference("y");
        machine.evaluateMember("x", "set", "<" + std::string(8 * Mebibyte, 'a') + ">", "");
    }

    qorvevm::Machine machine;
};

TEST_P(ProgramBounds, FailsCleanly)
{
    const BoundCase &row = GetParam();
    const Outcome actual
        = enginetest::outcomeOf([&] { return machine.evaluateString("", row.program, ""); });
    EXPECT_TRUE(enginetest::matches(row.expected, actual))
        << "program of " << row.program.size() << " bytes";
}

const std::string NestedTooDeep = "Syntax error at character 257: the expression is nested more "
                                  "than 256 levels deep";

INSTANTIATE_TEST_SUITE_P(Bounds, ProgramBounds,
    testing::Values(BoundCase { "a million opening parentheses", repeated("(", 1'000'000),
                        Outcome::failure(NestedTooDeep) },
        BoundCase {
            "a million minus signs", repeated("-", 1'000'000), Outcome::failure(NestedTooDeep) },
        BoundCase { "256 levels are allowed", repeated("(", 256) + "1" + repeated(")", 256),
            Outcome::answer("<1>") },
        BoundCase { "a long chain is not nesting", "0" + repeated(" + 1", 100'000),
            Outcome::answer("<100000>") },
        BoundCase { "a program past 1 MiB", repeated(" ", Mebibyte + 1),
            Outcome::failure("The program is longer than the limit of 1 MiB") },
        BoundCase { "doubling a text sixty times", "y := <ab>" + repeated("; y := y & y", 60),
            Outcome::failure("The joined text would be longer than the limit of 16 MiB") },
        BoundCase { "nested joins holding large values",
            repeated("x & (", 20) + "1" + repeated(")", 20),
            Outcome::failure("The program would hold more than the limit of 64 MiB of "
                             "values at once") },
        BoundCase { "a program doing too much work", repeated("y := x.upper; ", 200),
            Outcome::failure("The program does more work than the limit allows, and was "
                             "stopped") },
        BoundCase {
            "a number past the exponent bound", "1e999999999 + 1", Outcome::failure("exponent") }),
    enginetest::nameOf<BoundCase>);

// Numbers at the digit bounds: million has a million nines, wide two million digits.
class WorkBudget : public testing::Test {
protected:
    WorkBudget()
    {
        const std::string wide(2'000'000, '7');
        set("million", std::string(1'000'000, '9'));
        set("wide", wide);
        set("farUp", wide + "e1000000");
        set("farDown", wide + "e-1000000");
        set("count", "0");
        set("y", "");
    }

    void set(const std::string &name, const std::string &value)
    {
        machine.newReference(name);
        machine.evaluateMember(name, "set", "<" + value + ">", "");
    }

    Outcome run(const std::string &program)
    {
        return enginetest::outcomeOf([&] { return machine.evaluateString("", program, ""); });
    }

    qorvevm::Machine machine;
};

TEST_F(WorkBudget, TheLargestOperationsAreLeftToTheNumberBounds)
{
    const Outcome tooManyDigits = Outcome::failure("The result has more than 2000000 digits");
    EXPECT_TRUE(enginetest::matches(tooManyDigits, run("wide * wide")));
    EXPECT_TRUE(enginetest::matches(tooManyDigits, run("farUp + farDown")));
}

TEST_F(WorkBudget, AProductOfAMillionDigitsRuns)
{
    // (10^n - 1)^2 = 10^2n - 2 * 10^n + 1
    const std::string square = std::string(999'999, '9') + "8" + std::string(999'999, '0') + "1";
    EXPECT_TRUE(enginetest::matches(Outcome::answer("<" + square + ">"), run("million * million")));
}

TEST_F(WorkBudget, AProgramMakesTwentyFourProductsOfAMillionDigitsNotTwentyFive)
{
    std::string program;
    for (int index = 0; index < 25; ++index)
        program += "million * million; count := count + 1; ";
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The program does more work than the limit allows, and was stopped"),
        run(program)));
    EXPECT_EQ(machine.getMember("count", "value", ""), "<24>")
        << "the last product was refused before it was made";
}

// The operands are a few bytes long: only their reading tells the meter the exponent's share.
TEST_F(WorkBudget, SumsAtTheExponentBoundAreChargedForTheirAlignment)
{
    std::string program;
    for (int index = 0; index < 2285; ++index)
        program += "y := 1e1000000 + 1; count := count + 1; ";
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The program does more work than the limit allows, and was stopped"),
        run(program)));
    EXPECT_EQ(machine.getMember("count", "value", ""), "<2282>");
}

// Terms further apart than the digit bound whose leading digits cancel go through binary, a
// few hundred times slower than the digit loop: a meter that charged them as the loop would let
// a program run for minutes.
TEST_F(WorkBudget, SumsOfTermsFurtherApartThanTheDigitBoundAreChargedAsTheSlowerPath)
{
    std::string program;
    for (int index = 0; index < 4; ++index)
        program += "1e1000000 - farDown; count := count + 1; ";
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The program does more work than the limit allows, and was stopped"),
        run(program)));
    EXPECT_EQ(machine.getMember("count", "value", ""), "<3>");
}

// The power's digits are known only once its texts are read, so its evaluation charges them.
TEST_F(WorkBudget, PowersAreChargedForTheDigitsTheyMake)
{
    std::string program;
    for (int index = 0; index < 7; ++index)
        program += "y := 10 ^ 1999999; count := count + 1; ";
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The program does more work than the limit allows, and was stopped"),
        run(program)));
    EXPECT_EQ(machine.getMember("count", "value", ""), "<5>");
}

TEST(ValueBounds, LiteralPastTheValueBoundFails)
{
    qorvevm::Machine machine;
    const std::string tooLong = "<" + std::string(16 * Mebibyte + 1, 'a') + ">";
    EXPECT_TRUE(enginetest::matches(Outcome::failure("longer than the limit of 16 MiB"),
        enginetest::outcomeOf([&] { return machine.evaluateMember(tooLong, "length", "", ""); })));
}

TEST(ValueBounds, JoinPastTheValueBoundFailsBeforeBuilding)
{
    qorvevm::Machine machine;
    const std::string large = "<" + std::string(16 * Mebibyte, 'a') + ">";
    EXPECT_EQ(machine.evaluateMember(large, "length", "", ""), "<16777216>");
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The joined text would be longer than the limit of 16 MiB"),
        enginetest::outcomeOf([&] { return machine.evaluateMember(large, "&", "<a>", ""); })));
}

TEST(StoreBounds, ReferencesHoldAtMost256MiB)
{
    qorvevm::Machine machine;
    const std::string large = "<" + std::string(16 * Mebibyte, 'a') + ">";
    Outcome last;
    for (int index = 0; index < 20 && !last.failed; ++index) {
        const std::string name = "r" + std::to_string(index);
        machine.newReference(name);
        last
            = enginetest::outcomeOf([&] { return machine.evaluateMember(name, "set", large, ""); });
    }
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The references would hold more than the limit of 256 MiB of text"),
        last));
    EXPECT_EQ(machine.evaluateString("", "r0.length", ""), "<16777216>")
        << "what was stored before the bound stays";
}

// A reference costs about 150 bytes in memory beyond its name, so tiny ones reach the bound
// in count before they reach it in memory.
TEST(StoreBounds, ManyTinyReferencesCountTowardsTheBound)
{
    qorvevm::Machine machine;
    std::size_t created = 0;
    const Outcome last = enginetest::outcomeOf([&] {
        for (;; ++created)
            machine.newReference("r" + std::to_string(created));
        return std::string();
    });
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The references would hold more than the limit of 256 MiB of text"),
        last));
    constexpr std::size_t bytesPerReference = 150;
    EXPECT_LE(created, 256 * Mebibyte / bytesPerReference)
        << "more references were made than fit in 256 MiB of memory";
}

// A field, with its place in the order fields were set, costs about 105 bytes in memory beyond
// its name and value.
TEST(StoreBounds, ManyTinyFieldsCountTowardsTheBound)
{
    qorvevm::Machine machine;
    machine.newReference("x");
    std::size_t created = 0;
    const Outcome last = enginetest::outcomeOf([&] {
        for (;; ++created)
            machine.evaluateMember("x", "f" + std::to_string(created), "<>", "");
        return std::string();
    });
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The references would hold more than the limit of 256 MiB of text"),
        last));
    constexpr std::size_t bytesPerField = 105;
    EXPECT_LE(created, 256 * Mebibyte / bytesPerField)
        << "more fields were set than fit in 256 MiB of memory";
}

} // namespace
