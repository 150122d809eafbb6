// SPDX-License-Identifier: MIT
// Member statements, result names, scope rules and the built-in reference.
#include "Interpreter.h"

#include "Failure.h"
#include "Listing.h"
#include "ProgramRun.h"
#include "Text.h"
#include "Version.h"

#include <array>

namespace qorvevm {

namespace {

enum class Builtin { Pending, Failures, LastError, References, Members, Fields, Version };

// Qorve's members with what each gives, listed by Qorve.members beside the language's own.
struct BuiltinMember {
    std::string_view name;
    Builtin builtin;
    std::string_view description;
};

constexpr std::array BuiltinMembers = {
    BuiltinMember { "pending", Builtin::Pending, "the number of invoked statements waiting" },
    BuiltinMember { "failures", Builtin::Failures, "the number of invoked statements that failed" },
    BuiltinMember { "lasterror", Builtin::LastError,
        "the message of the latest invoked statement that failed" },
    BuiltinMember {
        "references", Builtin::References, "the names of the references, in the order made" },
    BuiltinMember { "members", Builtin::Members, "this list" },
    BuiltinMember {
        "fields", Builtin::Fields, "a reference's name: its fields, in the order first set" },
    BuiltinMember { "version", Builtin::Version, "the engine's version" },
};

const BuiltinMember *builtinNamed(std::string_view name)
{
    for (const BuiltinMember &member : BuiltinMembers)
        if (member.name == name)
            return &member;
    return nullptr;
}

std::string describeMembers()
{
    std::string lines = memberDescriptions();
    for (const BuiltinMember &member : BuiltinMembers) {
        lines += '\n';
        lines += BuiltinReferenceName;
        lines += '.';
        lines += member.name;
        lines += "  ";
        lines += member.description;
    }
    return lines;
}

[[noreturn]] void failFieldsNeedName()
{
    throw Failure("The member \"fields\" of \"Qorve\" needs a reference name in params");
}

[[noreturn]] void failUnknownReference(std::string_view name)
{
    throw Failure("There is no reference named " + text::quoted(name));
}

[[noreturn]] void failReadOnly()
{
    throw Failure("The built-in reference \"Qorve\" cannot be changed");
}

Subject plainSubject(std::string_view value, std::string_view name = {})
{
    return Subject { nullptr, false, value, name };
}

} // namespace

Interpreter::Interpreter(std::function<std::size_t()> pendingStatements)
    : m_pendingStatements(std::move(pendingStatements))
{
}

void Interpreter::newReference(std::string_view name)
{
    m_store.create(name);
}

std::string Interpreter::getMember(
    std::string_view object, std::string_view member, std::string_view resultName)
{
    const Operand objectOperand = operandOf(object, "object");
    const Member named = memberOf(member);
    Reference *result = resultReference(resultName);
    return answer(readMember(subjectOf(objectOperand), named), result);
}

std::string Interpreter::evaluateMember(std::string_view object, std::string_view member,
    std::string_view params, std::string_view resultName, WorkMeter *work)
{
    const MemberStatement statement = memberStatement(object, member, params);
    Reference *result = resultReference(resultName);
    const Subject subject = subjectOf(statement.object);
    if (statement.params.kind == Operand::Kind::Absent) {
        if (work)
            work->charge(readWork(subject, statement.member));
        return answer(readMember(subject, statement.member), result);
    }
    const std::string_view paramsText = subjectOf(statement.params).value();
    if (work)
        work->charge(work::ofMemberStatement(statement.member, subject.value(), paramsText));
    // a copy: setting the object may change the text that the params name
    const std::string paramsValue(paramsText);
    return answer(applyMember(subject, statement.member, paramsValue), result);
}

std::string Interpreter::evaluateProgram(
    std::string_view object, const Program &program, std::string_view resultName, WorkMeter &work)
{
    const Operand objectOperand = operandOf(object, "object");
    Reference *result = resultReference(resultName);
    const std::optional<std::string> value
        = ProgramRun(*this, subjectOf(objectOperand), work).run(program);
    // A program without a value leaves the result as it was: there is nothing to store.
    if (!value)
        return {};
    return answer(*value, result);
}

MemberStatement Interpreter::memberStatement(
    std::string_view object, std::string_view member, std::string_view params)
{
    MemberStatement statement { operandOf(object, "object"), memberOf(member),
        operandOf(params, "params") };
    const bool hasParams = statement.params.kind != Operand::Kind::Absent;
    if (!hasParams && needsParams(statement.member))
        failNeedsParams(statement.member);
    if (hasParams && refusesParams(statement.member))
        failRefusesParams(statement.member);
    return statement;
}

void Interpreter::recordFailure(std::string_view message) noexcept
{
    ++m_failures;
    try {
        m_lastError.assign(message.data(), message.size());
    } catch (...) {
        m_lastError.clear(); // out of memory: the count still tells
    }
}

Subject Interpreter::subjectNamed(std::string_view name, const Subject &scope)
{
    if (name == ThisName)
        return scope;
    if (scope.reference)
        if (const std::string *field = ReferenceStore::field(*scope.reference, name))
            return plainSubject(*field, name);
    return subjectOf(Operand { Operand::Kind::Name, name });
}

void Interpreter::assignName(std::string_view name, const Subject &scope, std::string_view value)
{
    if (name == ThisName) {
        if (scope.builtin)
            failReadOnly();
        if (!scope.reference)
            throw Failure("The object is not a reference, so \"this\" cannot be assigned");
        m_store.setValue(*scope.reference, value);
        return;
    }
    if (scope.reference && ReferenceStore::field(*scope.reference, name)) {
        m_store.setField(*scope.reference, name, value);
        return;
    }
    if (Reference *reference = m_store.find(name)) {
        m_store.setValue(*reference, value);
        return;
    }
    if (name == BuiltinReferenceName)
        failReadOnly();
    failUnknownReference(name);
}

void Interpreter::assignField(
    std::string_view name, std::string_view field, const Subject &scope, std::string_view value)
{
    const Subject subject = subjectNamed(name, scope);
    if (subject.builtin)
        failReadOnly();
    if (!subject.reference)
        throw Failure(
            text::quoted(name) + " is not a reference, so it has no field " + text::quoted(field));
    m_store.setField(*subject.reference, field, value);
}

std::string Interpreter::readMember(const Subject &subject, const Member &member)
{
    if (needsParams(member))
        failNeedsParams(member);
    if (member.kind != MemberKind::Field)
        return readValueMember(member, subject.value());
    if (subject.builtin)
        return builtinMember(member);
    if (!subject.reference)
        throw Failure("The value " + text::quoted(subject.value()) + " has no member "
            + text::quoted(member.name));
    const std::string *field = ReferenceStore::field(*subject.reference, member.name);
    if (!field)
        throw Failure("The reference " + text::quoted(subject.name) + " has no field "
            + text::quoted(member.name));
    return *field;
}

std::string Interpreter::applyMember(
    const Subject &subject, const Member &member, std::string_view params)
{
    if (refusesParams(member))
        failRefusesParams(member);
    if (member.kind == MemberKind::Set) {
        m_store.setValue(writable(subject, member), params);
        return std::string(params);
    }
    if (member.kind == MemberKind::Field) {
        if (subject.builtin && member.name == "fields")
            return fieldsOf(params);
        m_store.setField(writable(subject, member), member.name, params);
        return std::string(params);
    }
    return combine(member, subject.value(), params);
}

Subject Interpreter::subjectOf(const Operand &operand)
{
    if (operand.kind != Operand::Kind::Name)
        return plainSubject(operand.text);
    if (Reference *reference = m_store.find(operand.text))
        return Subject { reference, false, {}, operand.text };
    if (operand.text == BuiltinReferenceName)
        return Subject { nullptr, true, {}, operand.text };
    failUnknownReference(operand.text);
}

Reference *Interpreter::resultReference(std::string_view resultName)
{
    if (resultName.empty())
        return nullptr;
    if (resultName == BuiltinReferenceName)
        failReadOnly();
    // Only valid names are ever stored, so a name found needs no check.
    if (Reference *reference = m_store.find(resultName))
        return reference;
    checkReferenceName(resultName);
    failUnknownReference(resultName);
}

// Known before the read is made: the member's work on the value, and the copies of the answer,
// which is never longer than the value or the field read.
std::size_t Interpreter::readWork(const Subject &subject, const Member &member) const
{
    std::size_t answerBytes = subject.value().size();
    if (member.kind == MemberKind::Field && subject.reference) {
        const std::string *field = ReferenceStore::field(*subject.reference, member.name);
        answerBytes = field ? field->size() : 0;
    }
    return work::StepUnits + work::ofValueMember(member, subject.value())
        + 2 * work::ofCopy(answerBytes);
}

Reference &Interpreter::writable(const Subject &subject, const Member &member)
{
    if (subject.builtin)
        failReadOnly();
    if (!subject.reference)
        throw Failure("The value " + text::quoted(subject.value())
            + " is not a reference, so it cannot take the member " + text::quoted(member.name));
    return *subject.reference;
}

// pending counts the statements queued behind the running one: a synchronous read waits for
// the queue first and so always sees 0; a queued statement sees those still waiting after it.
std::string Interpreter::builtinMember(const Member &member) const
{
    const BuiltinMember *named = builtinNamed(member.name);
    if (!named)
        throw Failure("The reference \"Qorve\" has no member " + text::quoted(member.name));
    switch (named->builtin) {
    case Builtin::Pending:
        return std::to_string(m_pendingStatements());
    case Builtin::Failures:
        return std::to_string(m_failures);
    case Builtin::LastError:
        return m_lastError;
    case Builtin::References:
        return listing::referenceNames(m_store.names());
    case Builtin::Members:
        return describeMembers();
    case Builtin::Fields:
        failFieldsNeedName();
    case Builtin::Version:
        return std::string(versionText());
    }
    return {};
}

// The params' value names the reference, as a result name does; Qorve has members, no fields.
std::string Interpreter::fieldsOf(std::string_view referenceName)
{
    if (referenceName.empty())
        failFieldsNeedName();
    if (const Reference *reference = m_store.find(referenceName))
        return listing::fields(*reference);
    if (referenceName == BuiltinReferenceName)
        return {};
    failUnknownReference(referenceName);
}

std::string Interpreter::answer(std::string_view value, Reference *result)
{
    std::string literal = text::literal(value);
    if (result)
        m_store.setValue(*result, value);
    return literal;
}

} // namespace qorvevm
