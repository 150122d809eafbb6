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
    if (!m_value)
        return std::nullopt;
    return std::move(*m_value).taken();
}

void ProgramRun::execute(const Instruction &instruction)
{
    m_work.charge(work::StepUnits);
    switch (instruction.opcode) {
    case Opcode::PushText:
        push(StackValue(instruction.text));
        return;
    case Opcode::LoadName:
        push(StackValue(m_interpreter.subjectNamed(instruction.text, m_scope).value()));
        return;
    case Opcode::LoadMember:
        loadMember(instruction);
        return;
    case Opcode::ValueMember: {
        const StackValue value = pop();
        m_work.charge(work::ofValueMember(instruction.member, value.text()));
        push(StackValue(m_interpreter.readMember(
            Subject { nullptr, false, value.text(), {} }, instruction.member)));
        return;
    }
    case Opcode::Negate:
        negateTop();
        return;
    case Opcode::Combine:
        combineTop(instruction.member);
        return;
    case Opcode::AssignName: {
        m_value.reset(); // it may view what is assigned
        const StackValue value = pop();
        m_work.charge(work::ofCopy(value.text().size()));
        m_interpreter.assignName(instruction.text, m_scope, value.text());
        return;
    }
    case Opcode::AssignField: {
        m_value.reset();
        const StackValue value = pop();
        m_work.charge(work::ofCopy(value.text().size()));
        m_interpreter.assignField(instruction.text, instruction.member.name, m_scope, value.text());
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
    push(StackValue(m_interpreter.readMember(subject, instruction.member)));
}

void ProgramRun::negateTop()
{
    const StackValue value = pop();
    m_work.charge(work::ofNegation(value.text()));
    push(StackValue(number::negate(value.text())));
}

void ProgramRun::combineTop(const Member &member)
{
    const StackValue right = pop();
    const StackValue left = pop();
    m_work.charge(work::ofApply(member, left.text(), right.text()));
    push(StackValue(combine(member, left.text(), right.text())));
}

// A view counts as much as a copy against the bound, so that what a program may hold does not
// depend on how its values are kept; only a made value is charged for its copy.
void ProgramRun::push(StackValue value)
{
    const std::size_t bytes = value.text().size();
    if (m_stackBytes + bytes > limits::MaximumEvaluationBytes)
        throw Failure("The program would hold more than the limit of 64 MiB of values at once");
    if (!value.isView())
        m_work.charge(work::ofCopy(bytes));
    m_stackBytes += bytes;
    m_stack.push_back(std::move(value));
}

ProgramRun::StackValue ProgramRun::pop()
{
    StackValue value = std::move(m_stack.back());
    m_stack.pop_back();
    m_stackBytes -= value.text().size();
    return value;
}

} // namespace qorvevm
