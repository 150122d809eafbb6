// SPDX-License-Identifier: MIT
// Which member a member text names, and the members that work on values alone: arithmetic,
// join, comparisons and the text properties. Members that change references are the
// interpreter's.
#pragma once

#include "number/Number.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvevm {

enum class MemberKind {
    Identity, // empty: the params' value, or the object's own
    Arithmetic,
    Join,
    Comparison,
    Value,
    Length,
    Upper,
    Lower,
    Trim,
    Set,
    Field, // any other name
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Member {
    MemberKind kind = MemberKind::Identity;
    number::Operator arithmetic = number::Operator::Add;
    Comparison comparison = Comparison::Equal;
    std::string_view name; // as written, brackets removed: for fields and messages
};

// The member of a bare text or of a literal ("+" or "<+>"); nullopt when it names none.
std::optional<Member> memberNamed(std::string_view text);

// As memberNamed, but a Failure naming the text when it names no member.
Member memberOf(std::string_view text);

// Members that cannot do without params, and those that cannot take any.
bool needsParams(const Member &member);
bool refusesParams(const Member &member);

[[noreturn]] void failNeedsParams(const Member &member);
[[noreturn]] void failRefusesParams(const Member &member);

// Identity (without params), value, length, upper, lower and trim of a value.
std::string readValueMember(const Member &member, std::string_view value);

// Arithmetic, join and comparisons: the object's value with the params' value.
std::string combine(const Member &member, std::string_view left, std::string_view right);

// Every member, one a line: its name, two blanks, what it takes and gives.
std::string memberDescriptions();

} // namespace qorvevm
