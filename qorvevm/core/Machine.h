// SPDX-License-Identifier: MIT
// The engine as its callers see it: Version and the six operations on UTF-8 texts. Every
// operation but the two invocations first waits for all earlier invoked work to end. Failures
// are thrown as qorvevm::Failure; what callers get across a component boundary is the shell's.
#pragma once

#include "Interpreter.h"
#include "StatementQueue.h"

#include <mutex>
#include <string>
#include <string_view>

namespace qorvevm {

class Machine {
public:
    Machine();
    ~Machine();

    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;

    static std::string version();

    void newReference(std::string_view referenceName);
    std::string getMember(
        std::string_view object, std::string_view member, std::string_view resultName);
    std::string evaluateMember(std::string_view object, std::string_view member,
        std::string_view params, std::string_view resultName);
    void invokeMember(std::string_view object, std::string_view member, std::string_view params);
    std::string evaluateString(
        std::string_view object, std::string_view params, std::string_view resultName);
    void invokeString(std::string_view object, std::string_view params);

private:
    template <typename Operation> auto synchronously(Operation &&operation);
    void runQueued(const std::function<void()> &statement) noexcept;

    std::mutex m_executionMutex; // held while a statement changes or reads references
    Interpreter m_interpreter;
    StatementQueue m_queue; // last: its worker ends before the interpreter goes
};

} // namespace qorvevm
