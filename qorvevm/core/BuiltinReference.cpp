// SPDX-License-Identifier: MIT
// Qorve's members and their listing.
#include "BuiltinReference.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Listing.h"
#include "Member.h"
#include "Version.h"

#include <array>

namespace qorvevm {

namespace {

// Answers reads of the built-in reference's members. A name is looked up in one table, whose row
// gives both the value that read() switches on and the description that describeMembers() lists.
// The store and the pending callback are asked anew at each read, while the failure count and last
// message are state that recordFailure() leaves behind. The fields member needs a reference's
// name, so read() refuses it and fieldsOf() answers it.
enum class Builtin { Pending, Failures, LastError, References, Members, Fields, Version };

struct BuiltinMember {
    std::string_view name;
    Builtin builtin;
    std::string_view description;
};

// Row order is listing order. A new member needs an enumerator, a row here and a case in read().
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

// Matches the exact name, case included; the pointer is into the constant table and stays valid,
// or is null when no row matches.
const BuiltinMember *builtinNamed(std::string_view name)
{
    for (const BuiltinMember &member : BuiltinMembers)
        if (member.name == name)
            return &member;
    return nullptr;
}

} // namespace

// The store is held by reference and must outlive this object.
BuiltinReference::BuiltinReference(
    ReferenceStore &store, std::function<std::size_t()> pendingStatements)
    : m_store(store)
    , m_pendingStatements(std::move(pendingStatements))
{
}

// pending counts the statements queued behind the running one: a synchronous read waits for
// the queue first and so always sees 0; a queued statement sees those still waiting after it.
std::string BuiltinReference::read(std::string_view member) const
{
    const BuiltinMember *named = builtinNamed(member);
    if (!named)
        throw Failure(failures::builtinHasNoMember(member));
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
        throw Failure(failures::fieldsNeedName());
    case Builtin::Version:
        return std::string(versionText());
    }
    // Each enumerator returns or throws above, so only a value without a case gets here.
    return {};
}

// The params' value names the reference, as a result name does.
std::string BuiltinReference::fieldsOf(std::string_view referenceName) const
{
    if (referenceName.empty())
        throw Failure(failures::fieldsNeedName());
    if (const Reference *reference = m_store.find(referenceName))
        return listing::fields(*reference);
    // The store is asked first; the built-in's own name then gives an empty text, not an
    // unknown-reference failure, because it has no fields.
    if (referenceName == BuiltinReferenceName)
        return {};
    throw Failure(failures::unknownReference(referenceName));
}

void BuiltinReference::recordFailure(std::string_view message) noexcept
{
    // Counted before the message is copied, so that running out of memory loses only the text. An
    // exception leaving this noexcept method would end the program.
    ++m_failures;
    try {
        m_lastError.assign(message.data(), message.size());
    } catch (...) {
        m_lastError.clear(); // out of memory: the count still tells
    }
}

std::string BuiltinReference::describeMembers()
{
    std::string lines = memberDescriptions();
    for (const BuiltinMember &member : BuiltinMembers) {
        // The break goes before each line, so the loop adds none after the last.
        lines += '\n';
        lines += describedLine(
            std::string(BuiltinReferenceName) + '.' + std::string(member.name), member.description);
    }
    return lines;
}

} // namespace qorvevm
