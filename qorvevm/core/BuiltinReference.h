// SPDX-License-Identifier: MIT
// The built-in reference Qorve: the queue's failures and what the engine holds, for a person at
// the console. It reads the store and never changes it; it has members, no fields.
#pragma once

#include "ReferenceStore.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qorvevm {

class BuiltinReference {
public:
    BuiltinReference(ReferenceStore &store, std::function<std::size_t()> pendingStatements);

    // Qorve.member without params; a Failure for a name it has no member of.
    std::string read(std::string_view member) const;
    // Qorve.fields with the reference's name in params.
    std::string fieldsOf(std::string_view referenceName) const;

    // An asynchronous statement failed: counted, and its message kept. Never throws.
    void recordFailure(std::string_view message) noexcept;

    // The language's members, then Qorve's own.
    static std::string describeMembers();

private:
    ReferenceStore &m_store; // read only; finding a name caches it
    std::function<std::size_t()> m_pendingStatements;
    std::size_t m_failures = 0;
    std::string m_lastError;
};

} // namespace qorvevm
