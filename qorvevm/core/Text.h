// SPDX-License-Identifier: MIT
// The text rules of the language: literals, names, characters and the text members' work.
// It knows nothing of references or numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorvevm::text {

// The value of a literal "<...>", or nullopt when the text is not one.
std::optional<std::string_view> literalValue(std::string_view text);

// "<" + value + ">".
std::string literal(std::string_view value);

// Letters, digits and "_", not starting with a digit; ASCII letters only, so a name reads the
// same on every keyboard and in every message. isName also keeps to the name length bound.
bool isName(std::string_view text);
bool hasNameForm(std::string_view text);

// Inline, as isBlank: the program reader asks them of every byte of a name.
inline bool isNameStart(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
        || character == '_';
}

inline bool isNamePart(char character)
{
    return isNameStart(character) || (character >= '0' && character <= '9');
}

// Blanks as trim and the program reader see them: spaces, tabs and line breaks. Inline: the
// program reader asks it of every byte.
inline bool isBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

// Unicode code points of UTF-8 text (bytes that do not continue a sequence).
std::size_t characterCount(std::string_view text);

std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::string_view trim(std::string_view text);

// The first count characters of a text, or all of it; a character is never cut in two.
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string_view lastCharacters(std::string_view text, std::size_t count);

} // namespace qorvevm::text
