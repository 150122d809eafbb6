// SPDX-License-Identifier: MIT
// The table of members, and finding a member by its text.
#include "Member.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "NumberMembers.h"
#include "OrderMembers.h"
#include "Text.h"
#include "TextMembers.h"
#include "Work.h"

#include <array>

namespace qorvevm {

namespace {

using members::Comparison;
using number::Operator;

// Fixes the kind to Value, which promises a non-null evaluation; the rows for set and for fields
// have none and are therefore written out as plain Member values. The parameters stand in a
// different order from the struct's fields, so a new row should follow this signature.
constexpr Member valueMember(std::string_view name, Takes takes, std::string_view description,
    MemberCost cost, MemberEvaluation evaluate)
{
    return Member { name, MemberKind::Value, takes, description, cost, evaluate };
}

// Comparisons differ only in name, evaluation and description: all six need params and share one
// cost.
constexpr Member comparisonRow(
    std::string_view name, MemberEvaluation evaluate, std::string_view description)
{
    return valueMember(name, Takes::Value, description, work::ofComparison, evaluate);
}

// In the order Qorve.members lists them; the calculator's members come first, so that they are
// found first.
constexpr std::array Members = {
    valueMember(
        "+", Takes::Value, "numbers: the sum", work::ofSum, members::arithmetic<Operator::Add>),
    valueMember("-", Takes::Value, "numbers: the difference", work::ofSum,
        members::arithmetic<Operator::Subtract>),
    valueMember("*", Takes::Value, "numbers: the product", work::ofProduct,
        members::arithmetic<Operator::Multiply>),
    valueMember("/", Takes::Value, "numbers: the quotient, exact or to 32 significant digits",
        work::ofQuotient, members::arithmetic<Operator::Divide>),
    valueMember("%", Takes::Value,
        "numbers: the remainder of floored division, signed as the divisor", work::ofRemainder,
        members::arithmetic<Operator::Remainder>),
    valueMember("^", Takes::Value,
        "numbers, a whole exponent: the power, exact; a negative one divides as / does",
        work::ofPower, members::power),
    valueMember("", Takes::OptionalValue, "a value: that value; nothing: the object's own value",
        work::ofReading, members::identity),
    valueMember(
        "&", Takes::Value, "a value: the two texts joined", work::ofReading, members::joined),
    comparisonRow("==", members::compared<Comparison::Equal>,
        "a value: true or false, equal (as numbers when both are numbers)"),
    comparisonRow(
        "!=", members::compared<Comparison::NotEqual>, "a value: true or false, not equal"),
    comparisonRow("<", members::compared<Comparison::Less>, "a value: true or false, less than"),
    comparisonRow(
        "<=", members::compared<Comparison::LessOrEqual>, "a value: true or false, at most"),
    comparisonRow(
        ">", members::compared<Comparison::Greater>, "a value: true or false, greater than"),
    comparisonRow(
        ">=", members::compared<Comparison::GreaterOrEqual>, "a value: true or false, at least"),
    valueMember("value", Takes::Nothing, "the object's value", work::ofReading, members::valueOf),
    valueMember(
        "length", Takes::Nothing, "the number of characters", work::ofCounting, members::lengthOf),
    valueMember(
        "upper", Takes::Nothing, "the value in capitals", work::ofCaseMapping, members::upperOf),
    valueMember("lower", Takes::Nothing, "the value in small letters", work::ofCaseMapping,
        members::lowerOf),
    valueMember("trim", Takes::Nothing, "the value without blanks at either end", work::ofReading,
        members::trimmed),
    valueMember("abs", Takes::Nothing, "a number: its absolute value", work::ofMagnitude,
        members::absolute),
    valueMember("sign", Takes::Nothing, "a number: -1, 0 or 1", work::ofSign, members::signOf),
    valueMember("sqrt", Takes::Nothing,
        "a number: its square root, exact or to 32 significant digits", work::ofSquareRoot,
        members::squareRoot),
    valueMember("round", Takes::OptionalValue,
        "a number, places or nothing for 0: rounded to them, halves to even", work::ofRounding,
        members::roundHalfEven),
    valueMember("floor", Takes::OptionalValue,
        "a number, places or nothing for 0: rounded down to them", work::ofRounding,
        members::roundFloor),
    valueMember("ceil", Takes::OptionalValue,
        "a number, places or nothing for 0: rounded up to them", work::ofRounding,
        members::roundCeiling),
    valueMember("trunc", Takes::OptionalValue,
        "a number, places or nothing for 0: cut to them, toward 0", work::ofRounding,
        members::roundTruncate),
    valueMember("min", Takes::Value, "a value: the smaller of the two, as < orders them",
        work::ofComparison, members::smaller),
    valueMember("max", Takes::Value, "a value: the larger of the two, as > orders them",
        work::ofComparison, members::larger),
    valueMember("left", Takes::Value, "a count: the first that many characters", work::ofCharacters,
        members::left),
    valueMember("right", Takes::Value, "a count: the last that many characters", work::ofCharacters,
        members::right),
    valueMember("find", Takes::Value,
        "a text: the place where it first occurs, from 1, or 0 when it does not", work::ofSearch,
        members::find),
    valueMember("repeat", Takes::Value, "a count: the text that many times", work::ofRepeat,
        members::repeat),
    Member { "set", MemberKind::Set, Takes::Value, "gives the reference the value in params",
        work::ofReading, nullptr },
};

// Any other name; listed last, and never found by its listed name.
constexpr Member FieldMember { "any other name", MemberKind::Field, Takes::OptionalValue,
    "a reference's field: a value sets it, nothing reads it", work::ofField, nullptr };

} // namespace

// Looks through the table first and falls back to a field only when no row matches, so a table
// name always wins: "length" finds the built-in member and can never name a field. The name
// returned is a view into the given text or the table, so the text must outlive the result when it
// names a field.
std::optional<NamedMember> memberNamed(std::string_view text)
{
    // A literal is reduced to the value between its brackets and other text is taken as it stands,
    // so "<+>" and "+" reach the same row, and "<>" reaches the member with the empty name.
    const std::string_view name = text::literalValue(text).value_or(text);
    for (const Member &member : Members)
        if (member.name == name)
            return NamedMember { &member, name };
    // All fields share one row; the name kept beside it is what tells them apart.
    if (text::isName(name))
        return NamedMember { &FieldMember, name };
    return std::nullopt;
}

NamedMember memberOf(std::string_view text)
{
    // The lookup decides what is a member; what follows only picks the message for a text that was
    // refused.
    if (const auto member = memberNamed(text))
        return *member;
    // Unwrapped again because memberNamed gives back nothing on a miss, and the form has to be
    // judged without the brackets.
    const std::string_view name = text::literalValue(text).value_or(text);
    // A text formed like a name that still was not accepted as one is reported for its length, so
    // the message points at the real trouble instead of saying there is no such member.
    if (text::hasNameForm(name))
        throw Failure(failures::nameLength("The field name", name));
    // Names the text as it was written, brackets included, not the unwrapped name.
    throw Failure(failures::noMember(text));
}

void checkParams(const NamedMember &member, bool hasParams)
{
    // There is no default case, so a new Takes value needs a case of its own here; without one it
    // would pass unchecked. Evaluations of Takes::Value rows may read params without testing them,
    // as power does, and so depend on this check having run first.
    switch (member.row->takes) {
    case Takes::Nothing:
        if (hasParams)
            throw Failure(failures::refusesParams(member.name));
        return;
    case Takes::Value:
        if (!hasParams)
            throw Failure(failures::needsParams(member.name));
        return;
    case Takes::OptionalValue:
        // Both forms are accepted, and the evaluation chooses what missing params mean: rounding,
        // for one, takes them as 0 places.
        return;
    }
}

std::span<const Member> namedMembers()
{
    // The span views the constant table itself, so it stays valid for the whole run and the
    // addresses of its rows can be given to rowIndex.
    return Members;
}

// The field's row comes after the others.
static_assert(Members.size() + 1 < NoRow, "every row has a place that fits an instruction");

// Inverse of rowAt. The table's 33 rows take places 0 to 32, the field's row takes 33, and a null
// pointer becomes 255. Places follow the table's order, so inserting or moving a row changes the
// numbers of those after it.
std::uint8_t rowIndex(const Member *row)
{
    if (!row)
        return NoRow;
    // Tested before the subtraction below, because the field's row lies outside the array and
    // pointers may only be subtracted within one array.
    if (row == &FieldMember)
        return static_cast<std::uint8_t>(Members.size());
    // Needs a pointer to a row of the table itself; a copied Member would give no meaningful
    // place. "-" is the second row, so it yields 1.
    return static_cast<std::uint8_t>(row - Members.data());
}

const Member *rowAt(std::uint8_t index)
{
    if (index == NoRow)
        return nullptr;
    // Any place past the table, other than NoRow, means the field's row. Only the table's size
    // itself is produced by rowIndex, so 33 is the value that normally arrives here.
    return index < Members.size() ? &Members[index] : &FieldMember;
}

std::string describedLine(std::string_view name, std::string_view description)
{
    // The line starts as an owned copy of the name, so the result does not depend on either view
    // after the call.
    std::string line(name);
    line += "  ";
    line += description;
    return line;
}

// The empty member is written as the literal that names it.
std::string memberDescriptions()
{
    std::string lines;
    // Walks the same array that lookup searches, so a row added there appears in the listing with
    // no further change.
    for (const Member &member : Members) {
        lines += describedLine(member.name.empty() ? "<>" : member.name, member.description);
        lines += '\n';
    }
    // The field's row is not in the array and is added by hand; coming last, it gets no line
    // break, so the listing does not end in an empty line.
    lines += describedLine(FieldMember.name, FieldMember.description);
    return lines;
}

} // namespace qorvevm
