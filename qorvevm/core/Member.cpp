// SPDX-License-Identifier: MIT
// Member texts and the members that work on values alone.
#include "Member.h"

#include "Failure.h"
#include "Limits.h"
#include "Text.h"

#include <array>
#include <utility>

namespace qorvevm {

namespace {

// The language's members with what each takes and gives, for a person asking the engine; any
// other name is a field (FieldDescription).
struct NamedMember {
    std::string_view name;
    MemberKind kind;
    std::string_view description;
    number::Operator arithmetic = number::Operator::Add;
    Comparison comparison = Comparison::Equal;
};

constexpr NamedMember arithmeticMember(
    std::string_view name, number::Operator arithmetic, std::string_view description)
{
    return { name, MemberKind::Arithmetic, description, arithmetic };
}

constexpr NamedMember comparisonMember(
    std::string_view name, Comparison comparison, std::string_view description)
{
    return { name, MemberKind::Comparison, description, number::Operator::Add, comparison };
}

constexpr std::array NamedMembers = {
    arithmeticMember("+", number::Operator::Add, "numbers: the sum"),
    arithmeticMember("-", number::Operator::Subtract, "numbers: the difference"),
    arithmeticMember("*", number::Operator::Multiply, "numbers: the product"),
    arithmeticMember(
        "/", number::Operator::Divide, "numbers: the quotient, exact or to 32 significant digits"),
    arithmeticMember("%", number::Operator::Remainder,
        "numbers: the remainder of floored division, signed as the divisor"),
    NamedMember {
        "", MemberKind::Identity, "a value: that value; nothing: the object's own value" },
    NamedMember { "&", MemberKind::Join, "a value: the two texts joined" },
    comparisonMember("==", Comparison::Equal,
        "a value: true or false, equal (as numbers when both are numbers)"),
    comparisonMember("!=", Comparison::NotEqual, "a value: true or false, not equal"),
    comparisonMember("<", Comparison::Less, "a value: true or false, less than"),
    comparisonMember("<=", Comparison::LessOrEqual, "a value: true or false, at most"),
    comparisonMember(">", Comparison::Greater, "a value: true or false, greater than"),
    comparisonMember(">=", Comparison::GreaterOrEqual, "a value: true or false, at least"),
    NamedMember { "value", MemberKind::Value, "the object's value" },
    NamedMember { "length", MemberKind::Length, "the number of characters" },
    NamedMember { "upper", MemberKind::Upper, "the value in capitals" },
    NamedMember { "lower", MemberKind::Lower, "the value in small letters" },
    NamedMember { "trim", MemberKind::Trim, "the value without blanks at either end" },
    NamedMember { "set", MemberKind::Set, "gives the reference the value in params" },
};

constexpr std::string_view FieldDescription
    = "any other name  a reference's field: a value sets it, nothing reads it";

bool holds(int order, Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::NotEqual:
        return order != 0;
    case Comparison::Less:
        return order < 0;
    case Comparison::LessOrEqual:
        return order <= 0;
    case Comparison::Greater:
        return order > 0;
    case Comparison::GreaterOrEqual:
        return order >= 0;
    }
    return false;
}

// Numbers compare by value, everything else by code points: UTF-8 bytes compared unsigned
// keep code point order.
int order(std::string_view left, std::string_view right)
{
    if (number::isNumber(left) && number::isNumber(right))
        return number::compare(left, right);
    return left.compare(right);
}

std::string joined(std::string_view left, std::string_view right)
{
    if (left.size() + right.size() > limits::MaximumValueBytes)
        throw Failure("The joined text would be longer than the limit of 16 MiB");
    std::string result;
    result.reserve(left.size() + right.size());
    result += left;
    result += right;
    return result;
}

} // namespace

std::optional<Member> memberNamed(std::string_view text)
{
    const std::string_view name = text::literalValue(text).value_or(text);
    // The calculator's path, without a search of the table.
    if (const auto arithmetic = number::operatorOf(name))
        return Member { MemberKind::Arithmetic, *arithmetic, Comparison::Equal, name };
    for (const NamedMember &named : NamedMembers)
        if (named.name == name)
            return Member { named.kind, named.arithmetic, named.comparison, name };
    if (text::isName(name))
        return Member { MemberKind::Field, number::Operator::Add, Comparison::Equal, name };
    return std::nullopt;
}

Member memberOf(std::string_view text)
{
    if (auto member = memberNamed(text))
        return *member;
    const std::string_view name = text::literalValue(text).value_or(text);
    if (text::hasNameForm(name))
        throw Failure(
            "The field name " + text::quoted(name) + " is longer than the limit of 255 characters");
    throw Failure("There is no member " + text::quoted(text));
}

bool needsParams(const Member &member)
{
    return member.kind == MemberKind::Arithmetic || member.kind == MemberKind::Join
        || member.kind == MemberKind::Comparison || member.kind == MemberKind::Set;
}

bool refusesParams(const Member &member)
{
    return member.kind == MemberKind::Value || member.kind == MemberKind::Length
        || member.kind == MemberKind::Upper || member.kind == MemberKind::Lower
        || member.kind == MemberKind::Trim;
}

void failNeedsParams(const Member &member)
{
    throw Failure("The member " + text::quoted(member.name) + " needs a value in params");
}

void failRefusesParams(const Member &member)
{
    throw Failure("The member " + text::quoted(member.name) + " takes no params");
}

std::string readValueMember(const Member &member, std::string_view value)
{
    switch (member.kind) {
    case MemberKind::Identity:
    case MemberKind::Value:
        return std::string(value);
    case MemberKind::Length:
        return std::to_string(text::characterCount(value));
    case MemberKind::Upper:
        return text::upper(value);
    case MemberKind::Lower:
        return text::lower(value);
    case MemberKind::Trim:
        return std::string(text::trim(value));
    default:
        failNeedsParams(member);
    }
}

std::string combine(const Member &member, std::string_view left, std::string_view right)
{
    switch (member.kind) {
    case MemberKind::Identity:
        return std::string(right);
    case MemberKind::Arithmetic:
        return number::apply(member.arithmetic, left, right);
    case MemberKind::Join:
        return joined(left, right);
    case MemberKind::Comparison:
        return holds(order(left, right), member.comparison) ? "true" : "false";
    default:
        failRefusesParams(member);
    }
}

// The empty member is written as the literal that names it.
std::string memberDescriptions()
{
    std::string lines;
    for (const NamedMember &named : NamedMembers) {
        lines += named.name.empty() ? "<>" : named.name;
        lines += "  ";
        lines += named.description;
        lines += '\n';
    }
    lines += FieldDescription;
    return lines;
}

} // namespace qorvevm
