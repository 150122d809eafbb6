// SPDX-License-Identifier: MIT
// One run of a compiled program: the stack machine, within the bounds on values held at once
// and on work done. The meaning of names and members is the interpreter's.
#pragma once

#include "Interpreter.h"
#include "Program.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qorvevm {

class ProgramRun {
public:
    ProgramRun(Interpreter &interpreter, const Subject &scope);

    // The last statement's value; nullopt when the program ends without one.
    std::optional<std::string> run(const Program &program);

private:
    void execute(const Instruction &instruction);
    void loadMember(const Instruction &instruction);
    void negateTop();
    void combineTop(const Member &member);
    void push(std::string value);
    std::string pop();
    void charge(std::size_t units);
    void chargeCombine(const Member &member, std::string_view left, std::string_view right,
        std::size_t resultBytes);

    Interpreter &m_interpreter;
    const Subject m_scope;
    std::vector<std::string> m_stack;
    std::size_t m_stackBytes = 0;
    std::size_t m_work = 0;
    std::optional<std::string> m_value;
};

} // namespace qorvevm
