// SPDX-License-Identifier: MIT
// Splits a number text into its parts in one pass.
#include "NumberText.h"

namespace qorvevm::number {

namespace {

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The leading run of digits of the text.
std::string_view digitsAt(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length]))
        ++length;
    return text.substr(0, length);
}

bool isSign(char character)
{
    return character == '+' || character == '-';
}

} // namespace

std::optional<NumberParts> scanNumber(std::string_view text)
{
    NumberParts parts;
    if (!text.empty() && isSign(text.front())) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    parts.integerDigits = digitsAt(text);
    text.remove_prefix(parts.integerDigits.size());
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        parts.fractionDigits = digitsAt(text);
        text.remove_prefix(parts.fractionDigits.size());
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (text.empty())
        return parts;
    if (text.front() != 'e' && text.front() != 'E')
        return std::nullopt;
    text.remove_prefix(1);
    if (!text.empty() && isSign(text.front())) {
        parts.exponentNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    parts.exponentDigits = digitsAt(text);
    if (parts.exponentDigits.empty() || parts.exponentDigits.size() != text.size())
        return std::nullopt;
    return parts;
}

} // namespace qorvevm::number
