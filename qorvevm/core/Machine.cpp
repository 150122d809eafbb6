// SPDX-License-Identifier: MIT
// The six operations over the interpreter and the statement queue.
#include "Machine.h"

#include "Failure.h"
#include "Limits.h"
#include "Version.h"

#include <memory>
#include <new>

namespace qorvevm {

namespace {

// What a queued statement holds beyond its texts.
constexpr std::size_t QueuedOverheadBytes = 256;

// Texts that could never be valid are refused before any work is done with them.
void checkTextSize(std::string_view text)
{
    if (text.size() > limits::MaximumValueBytes + 2)
        throw Failure("The text is longer than the limit of 16 MiB");
}

struct QueuedMemberStatement {
    std::string object;
    std::string member;
    std::string params;
};

} // namespace

Machine::Machine()
    : m_interpreter([this] { return m_queue.waiting(); })
{
}

Machine::~Machine() = default;

std::string Machine::version()
{
    return std::string(versionText());
}

template <typename Operation> auto Machine::synchronously(Operation &&operation)
{
    m_queue.waitUntilIdle();
    const std::lock_guard lock(m_executionMutex);
    return operation();
}

void Machine::newReference(std::string_view referenceName)
{
    checkTextSize(referenceName);
    synchronously([&] { m_interpreter.newReference(referenceName); });
}

std::string Machine::getMember(
    std::string_view object, std::string_view member, std::string_view resultName)
{
    checkTextSize(object);
    checkTextSize(member);
    checkTextSize(resultName);
    return synchronously([&] { return m_interpreter.getMember(object, member, resultName); });
}

std::string Machine::evaluateMember(std::string_view object, std::string_view member,
    std::string_view params, std::string_view resultName)
{
    checkTextSize(object);
    checkTextSize(member);
    checkTextSize(params);
    checkTextSize(resultName);
    return synchronously(
        [&] { return m_interpreter.evaluateMember(object, member, params, resultName); });
}

void Machine::invokeMember(
    std::string_view object, std::string_view member, std::string_view params)
{
    checkTextSize(object);
    checkTextSize(member);
    checkTextSize(params);
    Interpreter::memberStatement(object, member, params);
    auto statement = std::make_shared<const QueuedMemberStatement>(
        QueuedMemberStatement { std::string(object), std::string(member), std::string(params) });
    const std::size_t bytes = object.size() + member.size() + params.size() + QueuedOverheadBytes;
    m_queue.push(
        [this, statement] {
            runQueued([&] {
                m_interpreter.evaluateMember(
                    statement->object, statement->member, statement->params, {});
            });
        },
        bytes);
}

std::string Machine::evaluateString(
    std::string_view object, std::string_view params, std::string_view resultName)
{
    checkTextSize(object);
    checkTextSize(resultName);
    const auto program = Program::compile(params);
    return synchronously(
        [&] { return m_interpreter.evaluateProgram(object, *program, resultName); });
}

void Machine::invokeString(std::string_view object, std::string_view params)
{
    checkTextSize(object);
    operandOf(object, "object");
    std::shared_ptr<const Program> program = Program::compile(params);
    auto objectText = std::make_shared<const std::string>(object);
    const std::size_t bytes = program->memoryBytes() + object.size() + QueuedOverheadBytes;
    m_queue.push(
        [this, program, objectText] {
            runQueued([&] { m_interpreter.evaluateProgram(*objectText, *program, {}); });
        },
        bytes);
}

void Machine::runQueued(const std::function<void()> &statement) noexcept
{
    const std::lock_guard lock(m_executionMutex);
    try {
        statement();
    } catch (const Failure &failure) {
        m_interpreter.recordFailure(failure.message());
    } catch (const std::bad_alloc &) {
        m_interpreter.recordFailure("There was not enough memory to run the statement");
    } catch (const std::exception &failure) {
        m_interpreter.recordFailure(failure.what());
    } catch (...) {
        m_interpreter.recordFailure("The statement failed for an unknown reason");
    }
}

} // namespace qorvevm
