// SPDX-License-Identifier: MIT
// The language's members as rows of one table: each row's name, the params it takes, its line in
// Qorve.members, what it may cost and how it evaluates. Lookup, the params checks, the work
// meter, the interpreter and the listing all read it. Members that change references (set and
// fields) have rows too; their evaluation is the interpreter's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qorvevm {

// What a member works on: the value alone, the reference (set), or a field of the reference.
enum class MemberKind { Value, Set, Field };

enum class Takes { Nothing, Value, OptionalValue };

class WorkMeter;

// params is nullopt when none were given. work is the statement's meter, null when it is not
// metered: what only a reading of the texts tells (an exponent's alignment) is charged to it
// after the reading and before the work.
using MemberEvaluation = std::string (*)(
    std::string_view value, std::optional<std::string_view> params, WorkMeter *work);

// At most what the evaluation does, in the work meter's units, before it starts; params is empty
// when none were given. The answer's copies are the caller's to count.
using MemberCost = std::size_t (*)(std::string_view value, std::string_view params);

struct Member {
    std::string_view name;
    MemberKind kind;
    Takes takes;
    std::string_view description;
    MemberCost cost;
    MemberEvaluation evaluate; // null for Set and Field
};

// A member as a statement names it: its row, and its name as written (a field's own name).
// Rows live as long as the program, so a pointer to one is all an instruction needs.
struct NamedMember {
    const Member *row = nullptr;
    std::string_view name;
};

// The member of a bare text or of a literal ("+" or "<+>"); nullopt when it names none.
std::optional<NamedMember> memberNamed(std::string_view text);

// As memberNamed, but a Failure naming the text when it names no member.
NamedMember memberOf(std::string_view text);

// A Failure when the member cannot do without params, or cannot take any.
void checkParams(const NamedMember &member, bool hasParams);

// Every row but the field's, in the order Qorve.members lists them.
std::span<const Member> namedMembers();

// A row's place in the table, small enough to keep in a compact instruction, and the row at a
// place; NoRow stands for no member.
inline constexpr std::uint8_t NoRow = UINT8_MAX;
std::uint8_t rowIndex(const Member *row);
const Member *rowAt(std::uint8_t index);

// Every member, one a line: its name, two blanks, what it takes and gives.
std::string memberDescriptions();

// One line of such a listing: the name, two blanks, what it takes and gives; no line break.
std::string describedLine(std::string_view name, std::string_view description);

} // namespace qorvevm
