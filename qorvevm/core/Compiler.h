// SPDX-License-Identifier: MIT
// The recursive-descent reader of programs: statements, expressions and their precedence, into
// stack machine instructions, which it returns. Nesting is counted before each level of recursion.
#pragma once

#include "Instruction.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qorvevm {

class Compiler {
public:
    explicit Compiler(std::string_view source);

    // The whole program; a Failure with the character position at the first syntax error.
    std::vector<Instruction> compileProgram();

private:
    enum class Symbol : std::uint8_t;

    void statement();
    bool assignment();
    void expression();
    void join();
    void additive();
    void multiplicative();
    void unary();
    void power();
    void postfix();
    void memberAfter(std::size_t position, std::string_view name);
    bool callParams(const NamedMember &member, std::size_t position);
    // True when the operand may be followed by ".member".
    bool primary();
    void literal();
    void numberText();

    void skipBlanks();
    bool atEnd() const { return m_position >= m_source.size(); }
    // The byte after any blanks, or '\0' at the end: no symbol starts with it.
    char peek();
    bool accept(char symbol);
    bool accept(std::string_view symbol);
    std::optional<Symbol> comparison();
    std::string_view nameAt();
    void enterNesting();
    void emit(Opcode opcode, std::string_view text = {});
    void emitMember(Opcode opcode, std::string_view text, const NamedMember &member);
    void emitCombine(Symbol symbol);
    [[noreturn]] void fail(std::string_view what, std::size_t position) const;
    [[noreturn]] void failExpected(std::string_view expected) const;

    std::string_view m_source;
    std::vector<Instruction> m_instructions;
    std::size_t m_position = 0;
    int m_depth = 0;
};

} // namespace qorvevm
