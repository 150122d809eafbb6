// SPDX-License-Identifier: MIT
// Compiling a program text, within the program length bound.
#include "Program.h"

#include "Compiler.h"
#include "Failure.h"
#include "Limits.h"

namespace qorvevm {

Program::Program(Source source)
    : m_source(std::move(source.text))
{
}

void Program::checkLength(std::size_t bytes)
{
    if (bytes > limits::MaximumProgramBytes)
        throw Failure("The program is longer than the limit of 1 MiB");
}

std::shared_ptr<const Program> Program::compile(std::string source)
{
    checkLength(source.size());
    auto program = std::make_shared<Program>(Source { std::move(source) });
    Compiler(program->m_source, program->m_instructions).compileProgram();
    program->m_instructions.shrink_to_fit();
    return program;
}

std::size_t Program::memoryBytes() const
{
    return sizeof(Program) + m_source.capacity() + m_instructions.capacity() * sizeof(Instruction);
}

} // namespace qorvevm
