// SPDX-License-Identifier: MIT
// The instructions of the stack machine that runs programs: what the compiler makes and the
// program run executes. Their texts point into the program's source.
#pragma once

#include "Member.h"

#include <string_view>

namespace qorvevm {

enum class Opcode {
    PushText, // a literal's value or a bare number: text
    LoadName, // a bare name (or "this") by the scope rules: text
    LoadMember, // text.memberName without params, where the member may be a field of a reference
    ValueMember, // a member without params of the value on top
    CallMember, // a member of the value under the top, with the top as its params
    Negate, // unary minus of the value on top
    Combine, // a binary member over the two values on top
    AssignName, // text := the value on top
    AssignField, // text.memberName := the value on top
    EndExpression, // the value on top is the statement's value
};

struct Instruction {
    Opcode opcode;
    std::string_view text; // the text or the name
    const Member *member = nullptr; // a row of the member table
    std::string_view memberName; // the member as written: a field's own name
};

} // namespace qorvevm
