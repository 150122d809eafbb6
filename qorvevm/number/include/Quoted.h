// SPDX-License-Identifier: MIT
// A text quoted for a message, for the number module and the language core alike: a message box
// cannot show a megabyte of text, so a long text is quoted by its first characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvevm {

inline constexpr std::size_t QuotedCharacters = 60;

// The quote's end is never inside a UTF-8 character: a continuation byte is never a start.
inline std::string quoted(std::string_view text)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < QuotedCharacters;
         ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    std::string result = "\"";
    result += text.substr(0, end);
    if (end < text.size())
        result += "...";
    result += '"';
    return result;
}

} // namespace qorvevm
