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
    m_source = program.source();
    for (const Instruction &instruction : program.instructions())
        execute(instruction);
    if (!m_value)
        return std::nullopt;
    return std::move(*m_value).taken();
}

void ProgramRun::execute(const Instruction &instruction)
{
    m_work.charge(work::StepUnits);
    switch (instruction.opcode()) {
    case Opcode::PushText:
        push(instruction.text(m_source));
        return;
    case Opcode::LoadName:
        push(m_interpreter.subjectNamed(instruction.text(m_source), m_scope).value());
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
        combineTop(*instruction.member());
        return;
    case Opcode::AssignName: {
        m_value.reset(); // it may view what is assigned
        const std::string_view value = m_stack.back().text();
        m_work.charge(work::ofCopy(value.size()));
        m_interpreter.assignName(instruction.text(m_source), m_scope, value);
        drop();
        return;
    }
    case Opcode::AssignField: {
        m_value.reset();
        const std::string_view value = m_stack.back().text();
        m_work.charge(work::ofCopy(value.size()));
        m_interpreter.assignField(
            instruction.text(m_source), instruction.memberName(m_source), m_scope, value);
        drop();
        return;
    }
    case Opcode::EndExpression:
        m_value = take();
        return;
    }
}

void ProgramRun::loadMember(const Instruction &instruction)
{
    const Subject subject = m_interpreter.subjectNamed(instruction.text(m_source), m_scope);
    m_work.charge(instruction.member()->cost(subject.value(), {}));
    push(m_interpreter.readMember(
        subject, { instruction.member(), instruction.memberName(m_source) }, &m_work));
}

void ProgramRun::valueMember(const Instruction &instruction)
{
    const std::string_view value = m_stack.back().text();
    m_work.charge(instruction.member()->cost(value, {}));
    std::string answer = m_interpreter.readMember(Subject { nullptr, false, value, {} },
        { instruction.member(), instruction.memberName(m_source) }, &m_work);
    drop();
    push(std::move(answer));
}

// Only members of values alone are called in programs, so this is a combination; nothing a
// view on the stack points to changes.
void ProgramRun::callMember(const Instruction &instruction)
{
    combineTop(*instruction.member());
}

void ProgramRun::negateTop()
{
    const std::string_view value = m_stack.back().text();
    m_work.charge(work::ofNegation(value));
    const number::NumberReading reading = number::readNumber(value);
    m_work.charge(work::ofNegationExponent(reading));
    std::string answer = number::negate(reading);
    drop();
    push(std::move(answer));
}

// The operands are read where they stand, then replaced by the answer.
void ProgramRun::combineTop(const Member &member)
{
    const std::string_view left = m_stack[m_stack.size() - 2].text();
    const std::string_view right = m_stack.back().text();
    m_work.charge(member.cost(left, right));
    std::string answer = member.evaluate(left, right, &m_work);
    drop();
    drop();
    push(std::move(answer));
}

// A view counts as much as a copy against the bound, so that what a program may hold does not
// depend on how its values are kept; only a made value is charged for its copy.
void ProgramRun::holdBytes(std::size_t bytes)
{
    if (m_stackBytes + bytes > limits::MaximumEvaluationBytes)
        throw Failure(failures::evaluationBytes());
}

void ProgramRun::push(std::string_view viewed)
{
    holdBytes(viewed.size());
    m_stackBytes += viewed.size();
    m_stack.emplace_back(viewed);
}

void ProgramRun::push(std::string &&made)
{
    const std::size_t bytes = made.size();
    holdBytes(bytes);
    m_work.charge(work::ofCopy(bytes));
    m_stackBytes += bytes;
    m_stack.emplace_back(std::move(made));
}

void ProgramRun::drop()
{
    m_stackBytes -= m_stack.back().text().size();
    m_stack.pop_back();
}

ProgramRun::StackValue ProgramRun::take()
{
    m_stackBytes -= m_stack.back().text().size();
    StackValue value = std::move(m_stack.back());
    m_stack.pop_back();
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
