// SPDX-License-Identifier: MIT
// The instructions of the stack machine that runs programs: what the compiler makes and the
// program run executes. An instruction is a dozen bytes: its texts are one span of the program's
// source, and its member a row's place in the member table.
#pragma once

#include "Member.h"

#include <cstdint>
#include <string_view>

namespace qorvevm {

enum class Opcode : std::uint8_t {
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

class Instruction {
public:
    // text and memberName view the source; where both are given, text comes first and both are
    // names, within the name bound.
    Instruction(
        Opcode opcode, std::string_view source, std::string_view text, const NamedMember &member);
    // One text or none, and a row's place (NoRow for none): most of a program, made inline.
    Instruction(Opcode opcode, std::string_view source, std::string_view text, std::uint8_t row)
        : m_start(text.empty() ? 0 : static_cast<std::uint32_t>(text.data() - source.data()))
        , m_size(static_cast<std::uint32_t>(text.size()))
        , m_opcode(opcode)
        , m_row(row)
    {
    }

    Opcode opcode() const { return m_opcode; }
    // The source is the program's, which the instruction's offsets point into.
    std::string_view text(std::string_view source) const;
    std::string_view memberName(std::string_view source) const;
    // Null for an instruction without a member.
    const Member *member() const { return rowAt(m_row); }

    // text.memberName after all, once the compiler sees the member that follows a name.
    void becomeLoadMember(std::string_view source, const NamedMember &member);

private:
    void hold(std::string_view source, std::string_view text, std::string_view memberName);

    std::uint32_t m_start = 0; // the span of the source that holds the texts
    std::uint32_t m_size = 0;
    Opcode m_opcode;
    std::uint8_t m_row;
    std::uint8_t m_textSize = 0; // when both texts are held: the span's first bytes
    std::uint8_t m_memberSize = 0; // the span's last bytes; 0 when only text is held
};

} // namespace qorvevm
