// SPDX-License-Identifier: MIT
// The stack machine that runs compiled programs.
#include "ProgramRun.h"

#include "Failure.h"
#include "Limits.h"

namespace qorvevm {

namespace {

// Arithmetic costs more per byte than copying, and a number with a large exponent stands for
// that many digits of work however short its text. The number module bounds what one operation
// costs, so work is charged once it is done: the budget bounds how many such operations run.
constexpr std::size_t ArithmeticWeight = 16;
constexpr std::size_t FixedOperationUnits = 64;

std::size_t exponentOf(std::string_view number)
{
    if (!number::isNumber(number))
        return 0;
    const std::size_t marker = number.find_first_of("eE");
    if (marker == std::string_view::npos)
        return 0;
    std::size_t exponent = 0;
    for (const char digit : number.substr(marker + 1)) {
        if (digit < '0' || digit > '9')
            continue;
        exponent = exponent * 10 + static_cast<std::size_t>(digit - '0');
        if (exponent > limits::MaximumWorkUnits)
            return limits::MaximumWorkUnits;
    }
    return exponent;
}

} // namespace

ProgramRun::ProgramRun(Interpreter &interpreter, const Subject &scope)
    : m_interpreter(interpreter)
    , m_scope(scope)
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
    charge(FixedOperationUnits);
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
        push(m_interpreter.readMember(Subject { nullptr, false, value, {} }, instruction.member));
        return;
    }
    case Opcode::Negate:
        negateTop();
        return;
    case Opcode::Combine:
        combineTop(instruction.member);
        return;
    case Opcode::AssignName:
        m_interpreter.assignName(instruction.text, m_scope, pop());
        m_value.reset();
        return;
    case Opcode::AssignField:
        m_interpreter.assignField(instruction.text, instruction.member.name, m_scope, pop());
        m_value.reset();
        return;
    case Opcode::EndExpression:
        m_value = pop();
        return;
    }
}

void ProgramRun::loadMember(const Instruction &instruction)
{
    const Subject subject = m_interpreter.subjectNamed(instruction.text, m_scope);
    charge(subject.value().size());
    push(m_interpreter.readMember(subject, instruction.member));
}

void ProgramRun::negateTop()
{
    const std::string value = pop();
    std::string negated = number::negate(value);
    charge(ArithmeticWeight * (value.size() + exponentOf(value) + negated.size()));
    push(std::move(negated));
}

void ProgramRun::combineTop(const Member &member)
{
    const std::string right = pop();
    const std::string left = pop();
    std::string result = combine(member, left, right);
    chargeCombine(member, left, right, result.size());
    push(std::move(result));
}

void ProgramRun::push(std::string value)
{
    if (m_stackBytes + value.size() > limits::MaximumEvaluationBytes)
        throw Failure("The program would hold more than the limit of 64 MiB of values at once");
    charge(value.size());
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

void ProgramRun::charge(std::size_t units)
{
    m_work += units;
    if (m_work > limits::MaximumWorkUnits)
        throw Failure("The program does more work than the limit allows, and was stopped");
}

void ProgramRun::chargeCombine(
    const Member &member, std::string_view left, std::string_view right, std::size_t resultBytes)
{
    std::size_t units = left.size() + right.size() + resultBytes;
    if (member.kind == MemberKind::Arithmetic || member.kind == MemberKind::Comparison)
        units = ArithmeticWeight * (units + exponentOf(left) + exponentOf(right));
    charge(units);
}

} // namespace qorvevm
