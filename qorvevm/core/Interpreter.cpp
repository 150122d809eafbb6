// SPDX-License-Identifier: MIT
// Member statements, result names and scope rules.
#include "Interpreter.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Text.h"

namespace qorvevm {

namespace {

// Text with no reference behind it, which can be read but not assigned to. Only views are kept, so
// the text must outlive the subject.
Subject plainSubject(std::string_view value, std::string_view name = {})
{
    return Subject { nullptr, false, value, name };
}

[[noreturn]] void failReadOnly()
{
    throw Failure(failures::readOnlyBuiltin());
}

} // namespace

Interpreter::Interpreter(std::function<std::size_t()> pendingStatements)
    : m_builtin(m_store, std::move(pendingStatements))
{
}

void Interpreter::newReference(std::string_view name)
{
    m_store.create(name);
}

std::string Interpreter::getMember(
    std::string_view object, std::string_view member, std::string_view resultName)
{
    // The object and member texts and the result name are checked before anything is read, so a
    // bad result name fails without a read.
    const Operand objectOperand = operandOf(object, "object");
    const NamedMember named = memberOf(member);
    Reference *result = resultReference(resultName);
    return answer(readMember(subjectOf(objectOperand), named), result);
}

std::string Interpreter::evaluateMember(std::string_view object, std::string_view member,
    std::string_view params, std::string_view resultName, WorkMeter *work)
{
    const MemberStatement statement = memberStatement(object, member, params);
    // Found before the member is applied: a member that sets the object would otherwise have
    // changed it by the time a bad result name was reported.
    Reference *result = resultReference(resultName);
    const Subject subject = subjectOf(statement.object);
    // Absent is not the same as empty: params given as an empty literal go on to applyMember.
    if (statement.params.kind == Operand::Kind::Absent) {
        // Charged before the read, so a charge that throws stops the statement before the work is
        // done. Without a meter nothing is charged.
        if (work)
            work->charge(readWork(subject, statement.member));
        return answer(readMember(subject, statement.member, work), result);
    }
    // Read in place: params name a reference's value, never a field, and only the object's value
    // or its fields change before the answer is made, from a copy or in a self-assignment that
    // leaves the text as it was.
    const std::string_view paramsText = subjectOf(statement.params).value();
    if (work)
        work->charge(
            work::ofMemberStatement(statement.member.row->cost, subject.value(), paramsText));
    return answer(applyMember(subject, statement.member, paramsText, work), result);
}

MemberStatement Interpreter::memberStatement(
    std::string_view object, std::string_view member, std::string_view params)
{
    // Braces evaluate their parts from left to right, so with several bad texts the object's
    // failure comes first, then the member's, then that of params.
    MemberStatement statement { operandOf(object, "object"), memberOf(member),
        operandOf(params, "params") };
    checkParams(statement.member, statement.params.kind != Operand::Kind::Absent);
    return statement;
}

// An exception leaving a noexcept function ends the process, so recording has to succeed or fail
// quietly, even when memory has run out.
void Interpreter::recordFailure(std::string_view message) noexcept
{
    m_builtin.recordFailure(message);
}

Subject Interpreter::objectNamed(std::string_view object)
{
    return subjectOf(operandOf(object, "object"));
}

// Null means that no result is to be stored. A result reference must already exist; a valid but
// unknown name fails rather than creating one.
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
    throw Failure(failures::unknownReference(resultName));
}

std::string Interpreter::answer(std::string_view value, Reference *result)
{
    // The caller gets the literal form, while the reference stores the bare value. Building the
    // literal first means that a failure there leaves the result reference as it was. If the
    // result is also the object, this later write is the one that stays.
    std::string literal = text::literal(value);
    if (result)
        m_store.setValue(*result, value);
    return literal;
}

// "this" comes first, then a field of the scope's reference, then the stored references and the
// built-in one. A field therefore hides a reference of the same name, and since it comes back as
// plain text, it has no fields of its own.
Subject Interpreter::subjectNamed(std::string_view name, const Subject &scope)
{
    if (name == ThisName)
        return scope;
    if (scope.reference)
        if (const std::string *field = ReferenceStore::field(*scope.reference, name))
            return plainSubject(*field, name);
    return subjectOf(Operand { Operand::Kind::Name, name });
}

// Follows the order of subjectNamed, so that a name is written where it would be read. The two
// must change together. Nothing is created here: an unknown name fails.
void Interpreter::assignName(std::string_view name, const Subject &scope, std::string_view value)
{
    if (name == ThisName) {
        // The built-in subject has a null reference too, so it is tested first to get the
        // read-only failure instead of the one for plain text.
        if (scope.builtin)
            failReadOnly();
        if (!scope.reference)
            throw Failure(failures::thisNotReference());
        m_store.setValue(*scope.reference, value);
        return;
    }
    // Only a field that already exists is taken; otherwise the name goes on to the stored
    // references.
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
    throw Failure(failures::unknownReference(name));
}

void Interpreter::assignField(
    std::string_view name, std::string_view field, const Subject &scope, std::string_view value)
{
    // Unlike assignName, no check is made that the field exists; only the owner has to be a
    // reference.
    const Subject subject = subjectNamed(name, scope);
    if (subject.builtin)
        failReadOnly();
    if (!subject.reference)
        throw Failure(failures::noFieldOnValue(name, field));
    m_store.setField(*subject.reference, field, value);
}

std::string Interpreter::readMember(
    const Subject &subject, const NamedMember &member, WorkMeter *work)
{
    checkParams(member, false);
    switch (member.row->kind) {
    case MemberKind::Value:
        // std::nullopt tells the member that there are no params, which an empty text would not.
        return member.row->evaluate(subject.value(), std::nullopt, work);
    case MemberKind::Set:
        throw Failure(failures::needsParams(member.name));
    case MemberKind::Field:
        return readField(subject, member);
    }
    return {};
}

std::string Interpreter::applyMember(
    const Subject &subject, const NamedMember &member, std::string_view params, WorkMeter *work)
{
    checkParams(member, true);
    switch (member.row->kind) {
    case MemberKind::Value:
        return member.row->evaluate(subject.value(), params, work);
    // The answer of a set is the params text itself, not a fresh read of the reference.
    case MemberKind::Set:
        m_store.setValue(writable(subject, member), params);
        return std::string(params);
    case MemberKind::Field:
        return applyField(subject, member, params);
    }
    return {};
}

// Literals and absent operands become plain text without a lookup. For a reference the value field
// stays empty, because the text is reached through the pointer.
Subject Interpreter::subjectOf(const Operand &operand)
{
    if (operand.kind != Operand::Kind::Name)
        return plainSubject(operand.text);
    if (Reference *reference = m_store.find(operand.text))
        return Subject { reference, false, {}, operand.text };
    if (operand.text == BuiltinReferenceName)
        return Subject { nullptr, true, {}, operand.text };
    throw Failure(failures::unknownReference(operand.text));
}

// Known before the read is made: the member's work on the value, and the copies of the answer,
// which is never longer than the value or the field read.
std::size_t Interpreter::readWork(const Subject &subject, const NamedMember &member) const
{
    // Starts from the whole value and narrows to the field when one is read; a missing field
    // counts 0, as that read fails without an answer. For an 8-byte field of a reference holding
    // 100 bytes, the two copies are charged on 8, while the member's own cost is still taken on
    // the 100.
    std::size_t answerBytes = subject.value().size();
    if (member.row->kind == MemberKind::Field && subject.reference) {
        const std::string *field = ReferenceStore::field(*subject.reference, member.name);
        answerBytes = field ? field->size() : 0;
    }
    return work::StepUnits + member.row->cost(subject.value(), {}) + 2 * work::ofCopy(answerBytes);
}

// The one gate to a reference that a member may change, used by applyMember and applyField. The
// built-in test comes first because that subject's reference is null as well.
Reference &Interpreter::writable(const Subject &subject, const NamedMember &member)
{
    if (subject.builtin)
        failReadOnly();
    if (!subject.reference)
        throw Failure(failures::valueNotReference(subject.value(), member.name));
    return *subject.reference;
}

// The built-in reference answers from m_builtin, plain text has no fields, and a stored reference
// is searched by the member's name.
std::string Interpreter::readField(const Subject &subject, const NamedMember &member)
{
    if (subject.builtin)
        return m_builtin.read(member.name);
    if (!subject.reference)
        throw Failure(failures::valueHasNoMember(subject.value(), member.name));
    const std::string *field = ReferenceStore::field(*subject.reference, member.name);
    if (!field)
        throw Failure(failures::referenceHasNoField(subject.name, member.name));
    // Returned as a copy, so the answer does not depend on the field keeping its text when the
    // result is stored.
    return *field;
}

std::string Interpreter::applyField(
    const Subject &subject, const NamedMember &member, std::string_view params)
{
    // The one field member that takes params without writing: params are passed on as the name of
    // the reference to list. Any other field member of the built-in reference falls through to
    // writable, which throws the read-only failure.
    if (subject.builtin && member.name == "fields")
        return m_builtin.fieldsOf(params);
    m_store.setField(writable(subject, member), member.name, params);
    return std::string(params);
}

} // namespace qorvevm
