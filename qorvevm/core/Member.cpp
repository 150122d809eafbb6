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

struct NamedMember {
    std::string_view name;
    MemberKind kind;
    Comparison comparison = Comparison::Equal;
};

constexpr std::array NamedMembers = {
    NamedMember { "", MemberKind::Identity },
    NamedMember { "&", MemberKind::Join },
    NamedMember { "==", MemberKind::Comparison, Comparison::Equal },
    NamedMember { "!=", MemberKind::Comparison, Comparison::NotEqual },
    NamedMember { "<", MemberKind::Comparison, Comparison::Less },
    NamedMember { "<=", MemberKind::Comparison, Comparison::LessOrEqual },
    NamedMember { ">", MemberKind::Comparison, Comparison::Greater },
    NamedMember { ">=", MemberKind::Comparison, Comparison::GreaterOrEqual },
    NamedMember { "value", MemberKind::Value },
    NamedMember { "length", MemberKind::Length },
    NamedMember { "upper", MemberKind::Upper },
    NamedMember { "lower", MemberKind::Lower },
    NamedMember { "trim", MemberKind::Trim },
    NamedMember { "set", MemberKind::Set },
};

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
    if (const auto arithmetic = number::operatorOf(name))
        return Member { MemberKind::Arithmetic, *arithmetic, Comparison::Equal, name };
    for (const NamedMember &named : NamedMembers)
        if (named.name == name)
            return Member { named.kind, number::Operator::Add, named.comparison, name };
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

} // namespace qorvevm
