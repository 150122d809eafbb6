// SPDX-License-Identifier: MIT
// An instruction's texts as offsets into the program's source.
#include "Instruction.h"

#include "Limits.h"

namespace qorvevm {

// Two 32-bit offsets and four single bytes make 12 without padding, so one more field breaks the
// build here.
static_assert(sizeof(Instruction) == 12, "a program costs about its text, so keep it compact");
// m_textSize and m_memberSize are single bytes, and a longer name would be cut silently by the
// casts in hold.
static_assert(limits::MaximumNameBytes <= UINT8_MAX, "two names share a span by their sizes");
static_assert(limits::MaximumProgramBytes <= UINT32_MAX, "a span's offsets fit");

Instruction::Instruction(
    Opcode opcode, std::string_view source, std::string_view text, const NamedMember &member)
    : m_opcode(opcode)
    , m_row(rowIndex(member.row))
{
    // The member's name is needed only where it may be a field's, and then it is in the source.
    const bool named = opcode == Opcode::LoadMember || opcode == Opcode::ValueMember
        || opcode == Opcode::AssignField;
    hold(source, text, named ? member.name : std::string_view {});
}

void Instruction::hold(std::string_view source, std::string_view text, std::string_view memberName)
{
    // With a single text m_memberSize stays 0, which is how text() knows that the whole span is
    // its own. An empty text gets offset 0, because its data pointer need not point into source.
    if (memberName.empty()) {
        m_start = text.empty() ? 0 : static_cast<std::uint32_t>(text.data() - source.data());
        m_size = static_cast<std::uint32_t>(text.size());
        return;
    }
    // The span runs from the first name to the end of the member's, with the dot and any blanks
    // between them. For "ab.size" at offset 5, m_start is 5, m_size 7, m_textSize 2 and
    // m_memberSize 4.
    const char *begin = text.empty() ? memberName.data() : text.data();
    m_start = static_cast<std::uint32_t>(begin - source.data());
    m_size = static_cast<std::uint32_t>(memberName.data() + memberName.size() - begin);
    m_textSize = static_cast<std::uint8_t>(text.size());
    m_memberSize = static_cast<std::uint8_t>(memberName.size());
}

std::string_view Instruction::text(std::string_view source) const
{
    const std::string_view span = source.substr(m_start, m_size);
    return m_memberSize == 0 ? span : span.substr(0, m_textSize);
}

std::string_view Instruction::memberName(std::string_view source) const
{
    // Counts back from the span's end: in that example 5 + 7 - 4 = 8, where "size" starts. Without
    // a member name the result is empty.
    return source.substr(m_start + m_size - m_memberSize, m_memberSize);
}

void Instruction::becomeLoadMember(std::string_view source, const NamedMember &member)
{
    // Read before hold overwrites the offsets it is found by; the view points into source, so it
    // stays good afterwards.
    const std::string_view name = text(source);
    m_opcode = Opcode::LoadMember;
    m_row = rowIndex(member.row);
    hold(source, name, member.name);
}

} // namespace qorvevm
