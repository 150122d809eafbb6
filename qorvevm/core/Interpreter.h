// SPDX-License-Identifier: MIT
// The meaning of statements over the reference store: member evaluation, the scope rules of
// programs and result names. Programs are run by ProgramRun over it; the built-in reference is
// BuiltinReference's. Not thread-safe: the machine runs one statement at a time.
#pragma once

#include "BuiltinReference.h"
#include "Member.h"
#include "Operand.h"
#include "ReferenceStore.h"
#include "Work.h"

#include <cstddef>
#include <functional>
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
    NamedMember member;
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

    // The texts of a member statement; a Failure when they cannot form one, before anything
    // runs.
    static MemberStatement memberStatement(
        std::string_view object, std::string_view member, std::string_view params);

    // An asynchronous statement failed: counted, and its message kept, in Qorve. Never throws.
    void recordFailure(std::string_view message) noexcept;

    // The object of a statement; a Failure when it names no reference.
    Subject objectNamed(std::string_view object);
    // The reference a result name names, nullptr for none; a Failure when it names none.
    Reference *resultReference(std::string_view resultName);
    // The answer as a literal, its value stored in the result when there is one.
    std::string answer(std::string_view value, Reference *result);

    // The scope rules of programs, for the program run.
    Subject subjectNamed(std::string_view name, const Subject &scope);
    void assignName(std::string_view name, const Subject &scope, std::string_view value);
    void assignField(std::string_view name, std::string_view field, const Subject &scope,
        std::string_view value);

    // A member without params, or with them; work, when the statement is metered, takes what the
    // member's reading of its texts adds to the cost charged before.
    std::string readMember(
        const Subject &subject, const NamedMember &member, WorkMeter *work = nullptr);
    std::string applyMember(const Subject &subject, const NamedMember &member,
        std::string_view params, WorkMeter *work = nullptr);

private:
    Subject subjectOf(const Operand &operand);
    std::size_t readWork(const Subject &subject, const NamedMember &member) const;
    Reference &writable(const Subject &subject, const NamedMember &member);
    std::string readField(const Subject &subject, const NamedMember &member);
    std::string applyField(
        const Subject &subject, const NamedMember &member, std::string_view params);

    ReferenceStore m_store;
    BuiltinReference m_builtin;
};

} // namespace qorvevm
