// SPDX-License-Identifier: MIT
// A compiled program: its source text and the instructions that point into it. Compiling checks
// the whole text first, so a program with a syntax error never runs.
#pragma once

#include "Instruction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorvevm {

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
    // What the instructions' texts are offsets into.
    std::string_view source() const { return m_source; }
    // What the compiled program holds in memory, for the bound on queued work.
    std::size_t memoryBytes() const;

private:
    const std::string m_source; // the instructions' texts point into it, so it never moves
    std::vector<Instruction> m_instructions;
};

} // namespace qorvevm
