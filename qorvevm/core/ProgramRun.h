// SPDX-License-Identifier: MIT
// One run of a compiled program: the stack machine, within the bound on values held at once and
// the meter's limits on work done. The meaning of names and members is the interpreter's.
#pragma once

#include "Interpreter.h"
#include "Program.h"
#include "Work.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qorvevm {

class ProgramRun {
public:
    ProgramRun(Interpreter &interpreter, const Subject &scope, WorkMeter &work);

    // The last statement's value; nullopt when the program ends without one.
    std::optional<std::string> run(const Program &program);

private:
    void execute(const Instruction &instruction);
    void loadMember(const Instruction &instruction);
    void negateTop();
    void valueMember(const Instruction &instruction);
    void callMember(const Instruction &instruction);
    void combineTop(const Member &member);
    void push(std::string value);
    std::string pop();

    Interpreter &m_interpreter;
    const Subject m_scope;
    WorkMeter &m_work;
    std::vector<std::string> m_stack;
    std::size_t m_stackBytes = 0;
    std::optional<std::string> m_value;
};

// A program over the object's scope; its answer as a literal, stored in the result, or the empty
// text when it ends without a value.
std::string evaluateProgram(Interpreter &interpreter, std::string_view object,
    const Program &program, std::string_view resultName, WorkMeter &work);

} // namespace qorvevm
