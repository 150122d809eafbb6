// SPDX-License-Identifier: MIT
// The reference store and its size accounting.
#include "ReferenceStore.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "Text.h"

namespace qorvevm {

namespace {

// A reference also holds the list of its fields' order, empty until a field is set.
constexpr std::size_t ReferenceOverheadBytes
    = limits::EntryOverheadBytes + sizeof(NameOrder) + limits::OrderEntryBytes;
constexpr std::size_t FieldOverheadBytes = limits::EntryOverheadBytes + limits::OrderEntryBytes;

// Made before the entry, so that recording the entry's place cannot fail. Growth by doubling
// keeps the spare room within what OrderEntryBytes counts.
void makeRoomForOne(NameOrder &order)
{
    if (order.size() < order.capacity())
        return;
    order.reserve(order.capacity() < 2 ? 2 : order.capacity() * 2);
}

} // namespace

void failReferenceNameLength(std::string_view name)
{
    throw Failure(failures::nameLength("The reference name", name));
}

void checkReferenceName(std::string_view name)
{
    if (name.empty())
        throw Failure(failures::emptyReferenceName());
    if (name.size() > limits::MaximumNameBytes)
        failReferenceNameLength(name);
    if (!text::isName(name))
        throw Failure(failures::invalidReferenceName(name));
    // Inside a program "this" is the object's value, so a reference of that name could never
    // be reached there.
    if (name == ThisName)
        throw Failure(failures::reservedThis());
}

void checkValueSize(std::string_view value)
{
    if (value.size() > limits::MaximumValueBytes)
        throw Failure(failures::valueLength());
}

Reference *ReferenceStore::find(std::string_view name)
{
    if (m_lastFound && m_lastFound->first == name)
        return &m_lastFound->second;
    const auto found = m_references.find(name);
    if (found == m_references.end())
        return nullptr;
    m_lastFound = &*found;
    return &found->second;
}

void ReferenceStore::create(std::string_view name)
{
    checkReferenceName(name);
    if (name == BuiltinReferenceName || m_references.contains(name))
        throw Failure(failures::referenceExists(name));
    reserveBytes(0, name.size() + ReferenceOverheadBytes);
    makeRoomForOne(m_order);
    const auto made = m_references.emplace(std::string(name), Reference {}).first;
    m_order.push_back(&made->first);
}

void ReferenceStore::setValue(Reference &reference, std::string_view value)
{
    // A value the size of the one held is within every bound already: a counter's new value,
    // mostly. move copes with a value that is a view into the reference's own text.
    if (value.size() == reference.value.size()) {
        std::char_traits<char>::move(reference.value.data(), value.data(), value.size());
        return;
    }
    checkValueSize(value);
    reserveBytes(reference.value.size(), value.size());
    // assign copes with a value that is a view into the reference's own text
    reference.value.assign(value.data(), value.size());
}

void ReferenceStore::setField(Reference &reference, std::string_view field, std::string_view value)
{
    checkValueSize(value);
    const auto found = reference.fields.find(field);
    if (found != reference.fields.end()) {
        reserveBytes(found->second.size(), value.size());
        found->second.assign(value.data(), value.size());
        return;
    }
    reserveBytes(0, field.size() + value.size() + FieldOverheadBytes);
    makeRoomForOne(reference.fieldOrder);
    const auto made = reference.fields.emplace(std::string(field), std::string(value)).first;
    reference.fieldOrder.push_back(&made->first);
}

const std::string *ReferenceStore::field(const Reference &reference, std::string_view field)
{
    const auto found = reference.fields.find(field);
    return found == reference.fields.end() ? nullptr : &found->second;
}

void ReferenceStore::reserveBytes(std::size_t oldBytes, std::size_t newBytes)
{
    const std::size_t total = m_bytes - oldBytes + newBytes;
    if (total > limits::MaximumStoreBytes)
        throw Failure(failures::storeBytes());
    m_bytes = total;
}

} // namespace qorvevm
