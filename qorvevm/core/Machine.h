// SPDX-License-Identifier: MIT
// The engine as its callers see it: Version and the six operations on UTF-8 texts. Every
// operation but the two invocations first waits for all earlier invoked work to end. Failures
// are thrown as qorvevm::Failure; what callers get across a component boundary is the shell's.
// stop() may come from any thread while another is inside an operation.
#pragma once

#include "Interpreter.h"
#include "Limits.h"
#include "StatementQueue.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace qorvevm {

class Machine {
public:
    // queuedWorkUnits: the account the queued statements share between idle moments; tests
    // give a small one.
    explicit Machine(std::size_t queuedWorkUnits = limits::MaximumQueuedWorkUnits);
    // Stops, then joins the worker: returns once the operation under way has ended.
    ~Machine();

    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;

    static std::string version();

    // For a caller that holds a text in another form: fails as the operations would for a text
    // of at least this many bytes, so that what cannot fit is refused before it is converted.
    static void checkTextLength(std::size_t bytes);
    static void checkProgramLength(std::size_t bytes);

    void newReference(std::string_view referenceName);
    std::string getMember(
        std::string_view object, std::string_view member, std::string_view resultName);
    std::string evaluateMember(std::string_view object, std::string_view member,
        std::string_view params, std::string_view resultName);
    void invokeMember(std::string_view object, std::string_view member, std::string_view params);
    // The program text is kept by the compiled program: a caller moves it in to hold it once.
    std::string evaluateString(
        std::string_view object, std::string params, std::string_view resultName);
    void invokeString(std::string_view object, std::string params);

    // Thread-safe and idempotent: the running statement stops at its next step, the waiting
    // ones are dropped unrun, an operation waiting for them fails, and so does every later one.
    void stop() noexcept;

private:
    template <typename Operation> auto synchronously(Operation &&operation);
    void checkRunning() const;
    void runQueued(
        const std::function<void(WorkMeter &)> &statement, std::size_t programLimit) noexcept;

    std::atomic<bool> m_stopped = false;
    std::mutex m_executionMutex; // held while a statement changes or reads references
    Interpreter m_interpreter;
    // What the queued statements may still do until the queue is next idle; the worker's alone.
    const std::size_t m_queuedWorkUnits;
    std::size_t m_queuedWorkLeft;
    StatementQueue m_queue; // last: its worker ends before the interpreter goes
};

} // namespace qorvevm
