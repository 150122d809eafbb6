// SPDX-License-Identifier: MIT
// The six operations over the interpreter and the statement queue.
#include "Machine.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "ProgramRun.h"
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
    // Shares the public check, so a text handed over directly and one measured beforehand by its
    // holder meet the same bound.
    Machine::checkTextLength(text.size());
}

// Owns copies of the three texts, because the caller's views may be gone by the time the worker
// runs the statement.
struct QueuedMemberStatement {
    std::string object;
    std::string member;
    std::string params;
};

} // namespace

// The callback given to the interpreter reads m_queue, which is declared last and so constructed
// after it; the callback must not be called before this constructor has finished.
Machine::Machine(std::size_t queuedWorkUnits)
    : m_interpreter([this] { return m_queue.waiting(); })
    , m_queuedWorkUnits(queuedWorkUnits)
    , m_queuedWorkLeft(queuedWorkUnits)
{
}

Machine::~Machine()
{
    // Comes before any member is destroyed, so a queued statement still running sees the flag
    // through its meter while the interpreter it uses is alive.
    stop();
}

std::string Machine::version()
{
    return std::string(versionText());
}

// A literal holds a value and its two brackets.
void Machine::checkTextLength(std::size_t bytes)
{
    // With the 16 MiB value bound, 16,777,218 bytes still pass and one more fails.
    if (bytes > limits::MaximumValueBytes + 2)
        throw Failure(failures::textLength());
}

void Machine::checkProgramLength(std::size_t bytes)
{
    Program::checkLength(bytes);
}

void Machine::stop() noexcept
{
    // The flag is set before the queue is stopped, so a synchronous caller released from its wait
    // finds it set in checkRunning and fails instead of running its operation.
    m_stopped.store(true);
    m_queue.stop();
}

void Machine::checkRunning() const
{
    if (m_stopped.load(std::memory_order_acquire))
        throw Failure(failures::engineStopped());
}

template <typename Operation> auto Machine::synchronously(Operation &&operation)
{
    // The wait must come before the lock: queued statements take the same mutex in runQueued, so
    // waiting while holding it would never end.
    m_queue.waitUntilIdle();
    checkRunning(); // stopped while this waited for the queue: no need to wait for the lock too
    const std::lock_guard lock(m_executionMutex);
    checkRunning(); // stopped while another caller's statement held the lock
    return operation();
}

void Machine::newReference(std::string_view referenceName)
{
    checkRunning();
    checkTextSize(referenceName);
    synchronously([&] { m_interpreter.newReference(referenceName); });
}

std::string Machine::getMember(
    std::string_view object, std::string_view member, std::string_view resultName)
{
    checkRunning();
    checkTextSize(object);
    checkTextSize(member);
    checkTextSize(resultName);
    return synchronously([&] { return m_interpreter.getMember(object, member, resultName); });
}

std::string Machine::evaluateMember(std::string_view object, std::string_view member,
    std::string_view params, std::string_view resultName)
{
    checkRunning();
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
    checkRunning();
    checkTextSize(object);
    checkTextSize(member);
    checkTextSize(params);
    // The result is dropped; the call lets malformed texts fail in the caller's hands, where a
    // Failure can still be thrown, rather than later on the worker.
    Interpreter::memberStatement(object, member, params);
    auto statement = std::make_shared<const QueuedMemberStatement>(
        QueuedMemberStatement { std::string(object), std::string(member), std::string(params) });
    const std::size_t bytes = object.size() + member.size() + params.size() + QueuedOverheadBytes;
    m_queue.push(
        [this, statement] {
            // A member statement has no limit of its own here; what is left of the shared queue
            // account still bounds it.
            runQueued(
                [&](WorkMeter &work) {
                    m_interpreter.evaluateMember(
                        statement->object, statement->member, statement->params, {}, &work);
                },
                WorkMeter::Unlimited);
        },
        bytes);
}

std::string Machine::evaluateString(
    std::string_view object, std::string params, std::string_view resultName)
{
    checkRunning();
    checkTextSize(object);
    checkTextSize(resultName);
    // Compiled before the wait, so a program that does not compile fails at once, without waiting
    // for the queue or holding the lock.
    const auto program = Program::compile(std::move(params));
    return synchronously([&] {
        // The reverse of a queued member statement: the program limit applies, but nothing is
        // taken from the queue account.
        WorkMeter work(m_stopped, limits::MaximumWorkUnits, WorkMeter::Unlimited);
        return evaluateProgram(m_interpreter, object, *program, resultName, work);
    });
}

void Machine::invokeString(std::string_view object, std::string params)
{
    checkRunning();
    checkTextSize(object);
    // Called only for its failure, so that a bad object text is reported to the caller before
    // anything is compiled or queued.
    operandOf(object, "object");
    std::shared_ptr<const Program> program = Program::compile(std::move(params));
    auto objectText = std::make_shared<const std::string>(object);
    const std::size_t bytes = program->memoryBytes() + object.size() + QueuedOverheadBytes;
    m_queue.push(
        [this, program, objectText] {
            runQueued(
                [&](WorkMeter &work) {
                    evaluateProgram(m_interpreter, *objectText, *program, {}, work);
                },
                limits::MaximumWorkUnits);
        },
        bytes);
}

void Machine::runQueued(
    const std::function<void(WorkMeter &)> &statement, std::size_t programLimit) noexcept
{
    // Held through the accounting at the end as well as the statement. No exception may leave this
    // function, so each one a statement throws is turned into a recorded failure.
    const std::lock_guard lock(m_executionMutex);
    WorkMeter work(m_stopped, programLimit, m_queuedWorkLeft);
    try {
        statement(work);
    } catch (const Failure &failure) {
        m_interpreter.recordFailure(failure.message());
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and record
        // what() instead of the engine's own text.
        m_interpreter.recordFailure(failures::outOfMemory);
    } catch (const std::exception &failure) {
        m_interpreter.recordFailure(failure.what());
    } catch (...) {
        m_interpreter.recordFailure(failures::unknownFailure);
    }
    // Failed statements pay too, since this follows the handlers. From an account of
    // 20,000,000,000 units, a program that used 2,000,000,000 leaves 18,000,000,000 for the
    // statement waiting behind it. The account is unsigned, so used() must not exceed what the
    // meter was given.
    m_queuedWorkLeft -= work.used();
    // Nothing waits behind this statement, so the queue is idle: the next one starts afresh.
    if (m_queue.waiting() == 0)
        m_queuedWorkLeft = m_queuedWorkUnits;
}

} // namespace qorvevm
