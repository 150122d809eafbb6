// SPDX-License-Identifier: MIT
// What a person can ask Qorve about the engine: the references made, a reference's fields,
// the members of the language and the version, each listing bounded.
#include "Limits.h"
#include "Machine.h"
#include "Member.h"
#include "Outcome.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using enginetest::answer;
using enginetest::failure;
using enginetest::Outcome;
using qorvevm::limits::Mebibyte;

// Tables of cases and a few longer tests check what the engine says about itself. In the tables, a
// case makes its references, runs its setup steps on a new machine, puts one question through one
// of three entry points, and has the outcome compared with the expected answer or failure. The
// order of those stages matters, since listings follow the order in which things were made. The
// later tests build their own machines: they hold the member list against the language's own
// lookup, show that refused entries leave no trace, and find the exact entry at which a long
// listing is cut.
const std::string Ellipsis = "\xE2\x80\xA6";

// One member evaluation; with an empty member and params, a program in object's place.
struct Step {
    // Names a reference in the cases below, or holds the whole program text when the question is a
    // program.
    std::string object;
    std::string member;
    // Read as an expression: "<x>" is the text x itself, while a bare which stands for the value
    // held by the reference of that name.
    std::string params;
};

// Selects the entry point for the question. getMember has no argument for params, so a question's
// params are dropped on that path, which is how one case shows that "fields" cannot be asked for
// that way.
enum class Ask { GetMember, EvaluateMember, EvaluateString };

struct DiscoveryCase {
    std::string name;
    // GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
    // raw bytes of the row.
    friend void PrintTo(const DiscoveryCase &row, std::ostream *out) { *out << row.name; }
    std::vector<std::string> references; // made first, in this order
    // Run after the references exist and before the question. These go through evaluateMember, so
    // a step can set a value or a field but cannot be a program.
    std::vector<Step> setup;
    Ask ask;
    Step question; // for EvaluateString, object is the program
    Outcome expected;
};

class DiscoveryTable : public testing::TestWithParam<DiscoveryCase> {
protected:
    // Works through the stages in order. Just the question runs inside outcomeOf: a failure while
    // making references or during setup leaves as an exception and fails the test, so it cannot be
    // mistaken for the failure a row expects.
    Outcome ask(const DiscoveryCase &row)
    {
        for (const std::string &name : row.references)
            machine.newReference(name);
        for (const Step &step : row.setup)
            machine.evaluateMember(step.object, step.member, step.params, "");
        const Step &question = row.question;
        return enginetest::outcomeOf([&] {
            // The return type of the lambda is deduced, so each return must give the same type.
            // EvaluateString breaks out to the return after the switch, which leaves no path
            // through the lambda without a result.
            switch (row.ask) {
            case Ask::GetMember:
                return machine.getMember(question.object, question.member, "");
            case Ask::EvaluateMember:
                return machine.evaluateMember(
                    question.object, question.member, question.params, "");
            case Ask::EvaluateString:
                break;
            }
            // The first argument is empty because no program in these tables refers to "this".
            return machine.evaluateString("", question.object, "");
        });
    }

    qorvevm::Machine machine;
};

// On a mismatch the question is printed as well, since the name of a case says what is being shown
// but not what was asked.
TEST_P(DiscoveryTable, QorveAnswers)
{
    const DiscoveryCase &row = GetParam();
    const Step &question = row.question;
    EXPECT_TRUE(enginetest::matches(row.expected, ask(row)))
        << question.object << " " << question.member << " " << question.params;
}

Step references()
{
    return { "Qorve", "references", "" };
}
// The caller writes the brackets: fieldsOf("<x>") asks about x, fieldsOf("which") about the
// reference that which names, and fieldsOf("<>") gives an empty name.
Step fieldsOf(std::string params)
{
    return { "Qorve", "fields", std::move(params) };
}
// Puts the text in the object's place, so it must be paired with Ask::EvaluateString; the other
// two entry points would take it for a reference name.
Step program(std::string text)
{
    return { std::move(text), "", "" };
}

// Taken from the engine and bracketed like an answer, so these cases hold whatever the version is.
// They prove that both ways of asking agree with version(), not that the number is right.
const std::string Version = "<" + qorvevm::Machine::version() + ">";
// Exactly as many characters as a field listing shows of a value before it cuts.
const std::string Sixty(60, 'a');
// Sixty characters of two bytes each in UTF-8, 120 bytes in all. A listing that counted bytes
// would cut this after 30 characters, so it tells the two ways of counting apart.
const std::string SixtyAccented = [] {
    std::string text;
    for (int index = 0; index < 60; ++index)
        text += "\xC3\xA9";
    return text;
}();

// Names are joined by line breaks with none after the last, and an empty list is an empty text.
// Giving params to "references" is answered as an attempt to change Qorve, so the failure speaks
// of changing and not of params.
INSTANTIATE_TEST_SUITE_P(References, DiscoveryTable,
    testing::Values(DiscoveryCase { "no references lists nothing", {}, {}, Ask::GetMember,
                        references(), answer("<>") },
        DiscoveryCase { "references in the order they were made, without Qorve",
            { "zeta", "alpha", "mid" }, {}, Ask::GetMember, references(),
            answer("<zeta\nalpha\nmid>") },
        DiscoveryCase { "setting a reference keeps its place", { "b", "a" },
            { { "b", "set", "<2>" }, { "a", "color", "<red>" } }, Ask::GetMember, references(),
            answer("<b\na>") },
        DiscoveryCase { "a program reads the references", { "x", "y" }, {}, Ask::EvaluateString,
            program("Qorve.references & <!>"), answer("<x\ny!>") },
        DiscoveryCase { "the list takes no params", {}, {}, Ask::EvaluateMember,
            { "Qorve", "references", "<1>" },
            failure("The built-in reference \"Qorve\" cannot be changed") }),
    enginetest::nameOf<DiscoveryCase>);

// A value of up to 60 characters appears whole. One of 61 appears as its first 60, an ellipsis and
// the count, so the 16 MiB field adds less than a hundred bytes to the listing. An empty name, Get
// member and a program all end in the same request for a name, because none of them supplies one.
INSTANTIATE_TEST_SUITE_P(Fields, DiscoveryTable,
    testing::Values(
        DiscoveryCase { "fields in the order first set, a reset keeps its place", { "x" },
            { { "x", "color", "<red>" }, { "x", "size", "<3>" }, { "x", "color", "<blue>" } },
            Ask::EvaluateMember, fieldsOf("<x>"), answer("<color = <blue>\nsize = <3>>") },
        DiscoveryCase { "a reference without fields lists nothing", { "x" },
            { { "x", "set", "<5>" } }, Ask::EvaluateMember, fieldsOf("<x>"), answer("<>") },
        DiscoveryCase { "an empty field is listed", { "x" }, { { "x", "note", "<>" } },
            Ask::EvaluateMember, fieldsOf("<x>"), answer("<note = <>>") },
        DiscoveryCase { "params naming a reference give the name by its value", { "x", "which" },
            { { "x", "color", "<red>" }, { "which", "set", "<x>" } }, Ask::EvaluateMember,
            fieldsOf("which"), answer("<color = <red>>") },
        DiscoveryCase { "a value of 60 characters shows whole", { "x" },
            { { "x", "text", "<" + Sixty + ">" } }, Ask::EvaluateMember, fieldsOf("<x>"),
            answer("<text = <" + Sixty + ">>") },
        DiscoveryCase { "a longer value is cut at 60 characters, not bytes", { "x" },
            { { "x", "text", "<" + SixtyAccented + "\xC3\xA9>" } }, Ask::EvaluateMember,
            fieldsOf("<x>"),
            answer("<text = <" + SixtyAccented + Ellipsis + "> (61 characters)>") },
        DiscoveryCase { "a field of 16 MiB shows its start and its length", { "x" },
            { { "x", "big", "<" + std::string(16 * Mebibyte, 'a') + ">" } }, Ask::EvaluateMember,
            fieldsOf("<x>"), answer("<big = <" + Sixty + Ellipsis + "> (16777216 characters)>") },
        DiscoveryCase { "Qorve has members but no fields", {}, {}, Ask::EvaluateMember,
            fieldsOf("<Qorve>"), answer("<>") },
        DiscoveryCase { "an unknown reference fails as it does anywhere", { "x" }, {},
            Ask::EvaluateMember, fieldsOf("<nobody>"),
            failure("There is no reference named \"nobody\"") },
        DiscoveryCase { "an empty name is asked for", {}, {}, Ask::EvaluateMember, fieldsOf("<>"),
            failure("The member \"fields\" of \"Qorve\" needs a reference name in params") },
        DiscoveryCase { "Get member cannot give a name", {}, {}, Ask::GetMember, fieldsOf(""),
            failure("The member \"fields\" of \"Qorve\" needs a reference name in params") },
        DiscoveryCase { "a program cannot give a name", {}, {}, Ask::EvaluateString,
            program("Qorve.fields"),
            failure("The member \"fields\" of \"Qorve\" needs a reference name in params") }),
    enginetest::nameOf<DiscoveryCase>);

// The names of Qorve's members are special on Qorve alone. On another reference they are plain
// fields that can be set, read back and listed, so a new member on Qorve takes no name away from
// users.
INSTANTIATE_TEST_SUITE_P(ReservedOnlyOnQorve, DiscoveryTable,
    testing::Values(
        DiscoveryCase { "a reference may have fields named like Qorve's members", { "x" },
            { { "x", "members", "<m>" }, { "x", "references", "<r>" }, { "x", "fields", "<f>" },
                { "x", "version", "<v>" } },
            Ask::EvaluateMember, fieldsOf("<x>"),
            answer("<members = <m>\nreferences = <r>\nfields = <f>\nversion = <v>>") },
        DiscoveryCase { "such a field reads back", { "x" }, { { "x", "references", "<r>" } },
            Ask::GetMember, { "x", "references", "" }, answer("<r>") },
        DiscoveryCase { "a program sets and reads such a field", { "x" }, {}, Ask::EvaluateString,
            program("x.fields := 1; x.members := 2; x.fields & x.members"), answer("<12>") },
        DiscoveryCase { "Qorve's members stay read-only", {}, {}, Ask::EvaluateString,
            program("Qorve.references := 1"),
            failure("The built-in reference \"Qorve\" cannot be changed") }),
    enginetest::nameOf<DiscoveryCase>);

INSTANTIATE_TEST_SUITE_P(Version, DiscoveryTable,
    testing::Values(DiscoveryCase { "version as Get member", {}, {}, Ask::GetMember,
                        { "Qorve", "version", "" }, answer(Version) },
        DiscoveryCase { "version in a program", {}, {}, Ask::EvaluateString,
            program("Qorve.version"), answer(Version) }),
    enginetest::nameOf<DiscoveryCase>);

// A line break at the very end adds no empty line and an empty text gives no lines, while empty
// lines in the middle are kept. The line counts in ListingBound depend on this.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream stream { std::string(text) };
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every line of Qorve.members names something the engine takes, so the list cannot promise
// what is not there; and nothing of the language is left out.
TEST(QorveMembers, ListsEveryMemberWithWhatItTakesAndGives)
{
    qorvevm::Machine machine;
    const std::string listed = machine.getMember("Qorve", "members", "");
    // Both checks are fatal because the loop below strips one bracket from each end; once they
    // pass, size() - 2 cannot wrap around.
    ASSERT_TRUE(listed.starts_with("<+  numbers: the sum\n")) << listed;
    ASSERT_TRUE(listed.ends_with(">")) << listed;
    std::vector<std::string> names;
    for (const std::string &line : linesOf(listed.substr(1, listed.size() - 2))) {
        // Two spaces end the name. A single one may be part of it, as in "any other name".
        const std::size_t gap = line.find("  ");
        ASSERT_NE(gap, std::string::npos) << "no description: " << line;
        EXPECT_GT(line.size(), gap + 2) << "an empty description: " << line;
        names.push_back(line.substr(0, gap));
    }
    for (const std::string &name : names) {
        // This entry describes fields in general and is no member itself, so there is nothing to
        // look up.
        if (name == "any other name")
            continue;
        if (name.starts_with("Qorve.")) {
            // Six is the length of "Qorve.". Reading Qorve.fields this way fails for want of a
            // name, so a failure alone proves nothing; what counts against an entry is the message
            // that the member does not exist.
            const Outcome read = enginetest::outcomeOf(
                [&] { return machine.getMember("Qorve", name.substr(6), ""); });
            EXPECT_EQ(read.text.find("has no member"), std::string::npos)
                << name << ": " << read.text;
            continue;
        }
        // Finding a row is not enough: one of kind Field would mean that the name is treated as a
        // user's field and not as part of the language.
        const auto member = qorvevm::memberNamed(name);
        EXPECT_TRUE(member && member->row->kind != qorvevm::MemberKind::Field)
            << name << " is listed but is no member of the language";
    }
    // The comparison covers order as well as content, so a member added to the language or moved
    // in the list needs the same change here.
    const std::vector<std::string> expected = { "+", "-", "*", "/", "%", "^", "<>", "&",
        "==", "!=", "<", "<=", ">", ">=", "value", "length", "upper", "lower", "trim", "abs",
        "sign", "sqrt", "round", "floor", "ceil", "trunc", "min", "max", "left", "right", "find",
        "repeat", "set", "any other name", "Qorve.pending", "Qorve.failures", "Qorve.lasterror",
        "Qorve.references", "Qorve.members", "Qorve.fields", "Qorve.version" };
    EXPECT_EQ(names, expected);
}

TEST(QorveReferences, RefusedEntriesAreNotListed)
{
    qorvevm::Machine machine;
    machine.newReference("x");
    EXPECT_THROW(machine.newReference("x"), qorvevm::Failure);
    EXPECT_THROW(machine.newReference("1y"), qorvevm::Failure);
    EXPECT_THROW(machine.newReference("Qorve"), qorvevm::Failure);
    machine.newReference("y");
    EXPECT_THROW(
        machine.evaluateMember("x", "big", "<" + std::string(16 * Mebibyte + 1, 'a') + ">", ""),
        qorvevm::Failure);
    EXPECT_THROW(machine.evaluateString("", "x.a := 1; x.b := 1 / 0", ""), qorvevm::Failure);
    EXPECT_EQ(machine.getMember("Qorve", "references", ""), "<x\ny>");
    EXPECT_EQ(machine.evaluateMember("Qorve", "fields", "<x>", ""), "<a = <1>>")
        << "what the program did before its failure stays";
}

// Names of the longest kind, so that few entries reach the listing bound.
std::string longName(char first, std::size_t index)
{
    const std::string digits = std::to_string(index);
    // Zero padding gives each name the same length whatever its index. With a limit of 255 bytes,
    // index 12 becomes the letter, 252 zeros and "12". The index must have fewer digits than the
    // limit, or the subtraction would wrap.
    return first + std::string(qorvevm::limits::MaximumNameBytes - 1 - digits.size(), '0') + digits;
}

struct BoundCase {
    std::string name;
    friend void PrintTo(const BoundCase &row, std::ostream *out) { *out << row.name; }
    bool ofFields; // else references
    std::size_t entries;
    // Counts the entry lines, including "holder" among references but not the closing line that
    // says how many are left out.
    std::size_t listed;
    std::string lastLine; // empty when the list is whole
};

// Carries no machine, since the test body makes its own.
class ListingBound : public testing::TestWithParam<BoundCase> { };

TEST_P(ListingBound, LongListEndsSayingHowManyMore)
{
    const BoundCase &row = GetParam();
    qorvevm::Machine machine;
    machine.newReference("holder");
    for (std::size_t index = 0; index < row.entries; ++index) {
        if (row.ofFields)
            machine.evaluateMember("holder", longName('f', index), "<>", "");
        else
            machine.newReference(longName('r', index));
    }
    const std::string listed = row.ofFields
        ? machine.evaluateMember("Qorve", "fields", "<holder>", "")
        : machine.getMember("Qorve", "references", "");
    const std::vector<std::string> lines = linesOf(listed.substr(1, listed.size() - 2));
    const bool cut = !row.lastLine.empty();
    // Fatal, because the checks below index into lines and would read past its end if the listing
    // were shorter.
    ASSERT_EQ(lines.size(), row.listed + (cut ? 1 : 0));
    const std::size_t first = row.ofFields ? 0 : 1; // holder comes first among references
    const std::string suffix = row.ofFields ? " = <>" : "";
    EXPECT_EQ(lines[first], longName(row.ofFields ? 'f' : 'r', 0) + suffix);
    // The last entry shown has index listed - 1, less one when "holder" takes the first line: 4096
    // listed references end with r4094, and 4017 fields end with f4016, both zero-padded.
    EXPECT_EQ(
        lines[row.listed - 1], longName(row.ofFields ? 'f' : 'r', row.listed - 1 - first) + suffix)
        << "the entries are listed in order up to the bound";
    if (cut) {
        EXPECT_EQ(lines.back(), row.lastLine);
    }
    // The byte bound applies to the entries. The allowance on top is two brackets, the closing
    // line and the line break before it.
    EXPECT_LE(listed.size(), qorvevm::limits::MaximumListingBytes + 2 + row.lastLine.size() + 1);
}

// A reference's line takes 255 bytes and a line break, so 4096 of them fill 1 MiB; a field's
// line "name = <>" takes 261 bytes, so 4017 fit.
INSTANTIATE_TEST_SUITE_P(Bounds, ListingBound,
    testing::Values(
        BoundCase { "references that fill 1 MiB are all listed", false, 4095, 4096, "" },
        BoundCase {
            "one reference past 1 MiB", false, 4096, 4096, Ellipsis + " and 1 more reference" },
        BoundCase { "many references past 1 MiB", false, 10000, 4096,
            Ellipsis + " and 5905 more references" },
        BoundCase {
            "many fields past 1 MiB", true, 5000, 4017, Ellipsis + " and 983 more fields" }),
    enginetest::nameOf<BoundCase>);

} // namespace
