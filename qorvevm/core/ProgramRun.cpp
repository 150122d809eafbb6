// SPDX-License-Identifier: MIT
// The stack machine that runs compiled programs.
#include "ProgramRun.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "number/Number.h"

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
    case Opcode::ValueMember:
        valueMember(instruction);
        return;
    case Opcode::CallMember:
        callMember(instruction);
        return;
    case Opcode::Negate:
        negateTop();
        return;
    case Opcode::Combine:
        combineTop(*instruction.member);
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
        m_interpreter.assignField(instruction.text, instruction.memberName, m_scope, value);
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
    m_work.charge(instruction.member->cost(subject.value(), {}));
    push(m_interpreter.readMember(subject, { instruction.member, instruction.memberName }));
}

void ProgramRun::valueMember(const Instruction &instruction)
{
    const std::string value = pop();
    m_work.charge(instruction.member->cost(value, {}));
    push(m_interpreter.readMember(
        Subject { nullptr, false, value, {} }, { instruction.member, instruction.memberName }));
}

// Only members of values alone are called in programs, so this is a combination.
void ProgramRun::callMember(const Instruction &instruction)
{
    combineTop(*instruction.member);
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
    m_work.charge(member.cost(left, right));
    push(member.evaluate(left, right));
}

void ProgramRun::push(std::string value)
{
    if (m_stackBytes + value.size() > limits::MaximumEvaluationBytes)
        throw Failure(failures::evaluationBytes());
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

std::string evaluateProgram(Interpreter &interpreter, std::string_view object,
    const Program &program, std::string_view resultName, WorkMeter &work)
{
    const Subject scope = interpreter.objectNamed(object);
    Reference *result = interpreter.resultReference(resultName);
    const std::optional<std::string> value = ProgramRun(interpreter, scope, work).run(program);
    // A program without a value leaves the result as it was: there is nothing to store.
    if (!value)
        return {};
    return interpreter.answer(*value, result);
}

} // namespace qorvevm
