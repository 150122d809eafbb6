// SPDX-License-Identifier: MIT
// A compiled program: its source text and the instructions of a stack machine that point into
// it. Compiling checks the whole text first, so a program with a syntax error never runs.
#pragma once

#include "Member.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorvevm {

enum class Opcode {
    PushText, // a literal's value or a bare number: text
    LoadName, // a bare name (or "this") by the scope rules: name
    LoadMember, // name.member, where the member may be a field of a reference
    ValueMember, // a member without params of the value on top
    Negate, // unary minus of the value on top
    Combine, // a binary member over the two values on top
    AssignName, // name := the value on top
    AssignField, // name.field := the value on top; member holds the field
    EndExpression, // the value on top is the statement's value
};

struct Instruction {
    Opcode opcode;
    std::string_view text; // the text or the name
    Member member;
};

inline constexpr std::string_view ThisName = "this";

class Program {
public:
    // A Failure with the character position when the source is not a program. The program
    // keeps the text it is given, so a caller that has no further use for it moves it in.
    static std::shared_ptr<const Program> compile(std::string source);
    // A Failure when a source of this many bytes is past the program length bound.
    static void checkLength(std::size_t bytes);

    // Public only for make_shared; compile is the way to make one.
    struct Source {
        std::string text;
    };
    explicit Program(Source source);

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    const std::vector<Instruction> &instructions() const { return m_instructions; }
    // What the compiled program holds in memory, for the bound on queued work.
    std::size_t memoryBytes() const;

private:
    const std::string m_source; // the instructions' texts point into it, so it never moves
    std::vector<Instruction> m_instructions;
};

} // namespace qorvevm
