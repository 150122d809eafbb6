// SPDX-License-Identifier: MIT
// Listings of references and fields within the listing bound.
#include "Listing.h"

#include "Limits.h"
#include "Text.h"

namespace qorvevm::listing {

namespace {

// As much of a value as fits on one line of a message box.
constexpr std::size_t ShownCharacters = 60;

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

// Past the bound the last line says how many entries were left out, so that a person knows the
// listing is not whole.
template <typename LineOf>
std::string boundedLines(const NameOrder &names, std::string_view noun, LineOf &&lineOf)
{
    std::string lines;
    std::size_t listed = 0;
    for (const std::string *name : names) {
        const std::string line = lineOf(*name);
        const std::size_t separator = listed == 0 ? 0 : 1;
        if (lines.size() + separator + line.size() > limits::MaximumListingBytes)
            break;
        if (separator)
            lines += '\n';
        lines += line;
        ++listed;
    }
    const std::size_t left = names.size() - listed;
    if (left == 0)
        return lines;
    if (listed > 0)
        lines += '\n';
    lines += std::string(Ellipsis) + " and " + std::to_string(left) + " more " + std::string(noun)
        + (left == 1 ? "" : "s");
    return lines;
}

std::string fieldLine(std::string_view name, std::string_view value)
{
    const std::string_view shown = text::firstCharacters(value, ShownCharacters);
    std::string line = std::string(name) + " = <" + std::string(shown);
    if (shown.size() == value.size())
        return line + '>';
    return line + std::string(Ellipsis) + "> (" + std::to_string(text::characterCount(value))
        + " characters)";
}

} // namespace

std::string referenceNames(const NameOrder &names)
{
    return boundedLines(names, "reference", [](const std::string &name) { return name; });
}

std::string fields(const Reference &reference)
{
    return boundedLines(reference.fieldOrder, "field", [&](const std::string &name) {
        return fieldLine(name, *ReferenceStore::field(reference, name));
    });
}

} // namespace qorvevm::listing
