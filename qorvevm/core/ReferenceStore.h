// SPDX-License-Identifier: MIT
// The engine's references: each a value and named fields, all within the store's size bound.
// It checks names and sizes; what the members mean is the interpreter's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorvevm {

// Lets the maps be searched with a string_view, without building a std::string per lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view> {}(text);
    }
};

using FieldMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Names held as the keys of a map, whose nodes never move; no entry is ever removed.
using NameOrder = std::vector<const std::string *>;

struct Reference {
    std::string value;
    FieldMap fields;
    NameOrder fieldOrder; // in the order each field was first set
};

class ReferenceStore {
public:
    // Nullptr when no reference has this name.
    Reference *find(std::string_view name);

    // A new reference with the empty value; a Failure for a bad name or one in use.
    void create(std::string_view name);

    void setValue(Reference &reference, std::string_view value);
    void setField(Reference &reference, std::string_view field, std::string_view value);

    // Nullptr when the field was never set.
    static const std::string *field(const Reference &reference, std::string_view field);

    // The references' names in the order they were made.
    const NameOrder &names() const { return m_order; }

private:
    void reserveBytes(std::size_t oldBytes, std::size_t newBytes);

    using ReferenceMap = std::unordered_map<std::string, Reference, TextHash, std::equal_to<>>;

    ReferenceMap m_references;
    NameOrder m_order;
    std::size_t m_bytes = 0;
    // The calculator names the same result on every call. Map nodes never move, and no
    // reference is ever removed, so the pointer stays good.
    ReferenceMap::value_type *m_lastFound = nullptr;
};

// The name of the engine's own reference, whose members tell what became of invoked statements
// and what the engine holds.
inline constexpr std::string_view BuiltinReferenceName = "Qorve";

// Inside a program, the object's value; so it can never name a reference.
inline constexpr std::string_view ThisName = "this";

// A Failure for a value past the size bound.
void checkValueSize(std::string_view value);

// A Failure for a text that cannot name a reference, saying why.
void checkReferenceName(std::string_view name);

// The Failure for a name past the length bound.
[[noreturn]] void failReferenceNameLength(std::string_view name);

} // namespace qorvevm
