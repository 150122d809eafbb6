// SPDX-License-Identifier: MIT
// The stack machine that runs compiled programs.
#include "ProgramRun.h"

#include "Failure.h"
#include "Limits.h"

namespace qorvevm {

ProgramRun::ProgramRun(Interpreter &interpreter, const Subject &scope, WorkMeter &work)
    : m_interpreter(interpreter)
    , m_scope(scope)
    , m_work(work)
{
}

std::optional<std::string> ProgramRun::run(const Program &program)
{
    for (const Instruction &instruction : program.instructions())
        execute(instruction);
    return std::move(m_value);
}

void ProgramRun::execute(const Instruction &instruction)
{
    m_work.charge(work::StepUnits);
    switch (instruction.opcode) {
    case Opcode::PushText:
        push(std::string(instruction.text));
        return;
    case Opcode::LoadName:
        push(std::string(m_interpreter.subjectNamed(instruction.text, m_scope).value()));
        return;
    case Opcode::LoadMember:
        loadMember(instruction);
        return;
    case Opcode::ValueMember: {
        const std::string value = pop();
        m_work.charge(work::ofValueMember(instruction.member, value));
        push(m_interpreter.readMember(Subject { nullptr, false, value, {} }, instruction.member));
        return;
    }
    case Opcode::Negate:
        negateTop();
        return;
    case Opcode::Combine:
        combineTop(instruction.member);
        return;
    case Opcode::AssignName: {
        const std::string value = pop();
        m_work.charge(work::ofCopy(value.size()));
        m_interpreter.assignName(instruction.text, m_scope, value);
        m_value.reset();
        return;
    }
    case Opcode::AssignField: {
        const std::string value = pop();
        m_work.charge(work::ofCopy(value.size()));
        m_interpreter.assignField(instruction.text, instruction.member.name, m_scope, value);
        m_value.reset();
        return;
    }
    case Opcode::EndExpression:
        m_value = pop();
        return;
    }
}

void ProgramRun::loadMember(const Instruction &instruction)
{
    const Subject subject = m_interpreter.subjectNamed(instruction.text, m_scope);
    m_work.charge(work::ofValueMember(instruction.member, subject.value()));
    push(m_interpreter.readMember(subject, instruction.member));
}

void ProgramRun::negateTop()
{
    const std::string value = pop();
    m_work.charge(work::ofNegation(value));
    push(number::negate(value));
}

void ProgramRun::combineTop(const Member &member)
{
    const std::string right = pop();
    const std::string left = pop();
    m_work.charge(work::ofApply(member, left, right));
    push(combine(member, left, right));
}

void ProgramRun::push(std::string value)
{
    if (m_stackBytes + value.size() > limits::MaximumEvaluationBytes)
        throw Failure("The program would hold more than the limit of 64 MiB of values at once");
    m_work.charge(work::ofCopy(value.size()));
    m_stackBytes += value.size();
    m_stack.push_back(std::move(value));
}

std::string ProgramRun::pop()
{
    std::string value = std::move(m_stack.back());
    m_stack.pop_back();
    m_stackBytes -= value.size();
    return value;
}

} // namespace qorvevm
