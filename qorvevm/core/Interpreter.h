// SPDX-License-Identifier: MIT
// The meaning of statements over the reference store: member evaluation, the scope rules of
// programs, result names and the built-in reference Qorve. Not thread-safe: the machine
// runs one statement at a time.
#pragma once

#include "Member.h"
#include "Operand.h"
#include "Program.h"
#include "ReferenceStore.h"
#include "Work.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qorvevm {

// What a member works on: a reference, the built-in reference, or a plain value.
struct Subject {
    Reference *reference = nullptr;
    bool builtin = false;
    std::string_view plainValue; // when neither; a reference's value is read at each use
    std::string_view name; // for messages: the reference's or field's name

    std::string_view value() const
    {
        return reference ? std::string_view(reference->value) : plainValue;
    }
};

struct MemberStatement {
    Operand object;
    Member member;
    Operand params;
};

class Interpreter {
public:
    explicit Interpreter(std::function<std::size_t()> pendingStatements);

    void newReference(std::string_view name);
    std::string getMember(
        std::string_view object, std::string_view member, std::string_view resultName);
    // A queued statement's work is charged to the meter before it is done; a synchronous one
    // always runs.
    std::string evaluateMember(std::string_view object, std::string_view member,
        std::string_view params, std::string_view resultName, WorkMeter *work = nullptr);
    // The program's answer; the empty text when it ends without a value.
    std::string evaluateProgram(std::string_view object, const Program &program,
        std::string_view resultName, WorkMeter &work);

    // The texts of a member statement; a Failure when they cannot form one, before anything
    // runs.
    static MemberStatement memberStatement(
        std::string_view object, std::string_view member, std::string_view params);

    // An asynchronous statement failed: counted, and its message kept, in Qorve. Never throws.
    void recordFailure(std::string_view message) noexcept;

    // The scope rules of programs, for the program run.
    Subject subjectNamed(std::string_view name, const Subject &scope);
    void assignName(std::string_view name, const Subject &scope, std::string_view value);
    void assignField(std::string_view name, std::string_view field, const Subject &scope,
        std::string_view value);

    // A member without params, or with them.
    std::string readMember(const Subject &subject, const Member &member);
    std::string applyMember(const Subject &subject, const Member &member, std::string_view params);

private:
    Subject subjectOf(const Operand &operand);
    Reference *resultReference(std::string_view resultName);
    std::size_t readWork(const Subject &subject, const Member &member) const;
    Reference &writable(const Subject &subject, const Member &member);
    std::string builtinMember(const Member &member) const;
    std::string fieldsOf(std::string_view referenceName);
    std::string answer(std::string_view value, Reference *result);

    ReferenceStore m_store;
    std::function<std::size_t()> m_pendingStatements;
    std::size_t m_failures = 0;
    std::string m_lastError;
};

} // namespace qorvevm
