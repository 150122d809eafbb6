// SPDX-License-Identifier: MIT
// Compiling a program text, within the program length bound.
#include "Program.h"

#include "Compiler.h"
#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"

namespace qorvevm {

Program::Program(Source source)
    : m_source(std::move(source.text))
{
}

void Program::checkLength(std::size_t bytes)
{
    if (bytes > limits::MaximumProgramBytes)
        throw Failure(failures::programLength());
}

std::shared_ptr<const Program> Program::compile(std::string source)
{
    checkLength(source.size());
    auto program = std::make_shared<Program>(Source { std::move(source) });
    // Compiled from the program's own copy, since the parameter was moved from above. When
    // compiling throws, the shared pointer frees the unfinished program and no caller sees it.
    program->m_instructions = Compiler(program->m_source).compileProgram();
    return program;
}

std::size_t Program::memoryBytes() const
{
    // Capacities count rather than sizes, because room reserved but unused is held too.
    return sizeof(Program) + m_source.capacity() + m_instructions.capacity() * sizeof(Instruction);
}

} // namespace qorvevm
