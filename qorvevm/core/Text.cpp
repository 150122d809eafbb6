// SPDX-License-Identifier: MIT
// The text rules of the language: literals, names, characters and case mapping.
#include "Text.h"

#include "Limits.h"

namespace qorvevm::text {

namespace {

bool continuesSequence(char byte)
{
    // A continuation byte has the top bits 10: 0xA9 masks to 0x80, while the lead byte 0xC3 masks
    // to 0xC0 and ASCII to 0x00 or 0x40.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Case mapping covers ASCII and the Latin-1 letters (U+00C0..U+00DE and U+00E0..U+00FE, less
// the signs × and ÷), whose two cases differ by 0x20 in the second UTF-8 byte and keep the text's
// length. Every other character, and any byte that is not valid UTF-8, is left as it is.
enum class Case { Upper, Lower };

std::string mapCase(std::string_view text, Case target)
{
    std::string mapped(text);
    for (std::size_t index = 0; index < mapped.size(); ++index) {
        const auto byte = static_cast<unsigned char>(mapped[index]);
        if (byte < 0x80) {
            if (target == Case::Upper && byte >= 'a' && byte <= 'z')
                mapped[index] = static_cast<char>(byte - 0x20);
            else if (target == Case::Lower && byte >= 'A' && byte <= 'Z')
                mapped[index] = static_cast<char>(byte + 0x20);
            continue;
        }
        // The mapped letters all have the lead byte 0xC3. One that ends the text has no second
        // byte to read, so it stays as it is.
        if (byte != 0xC3 || index + 1 >= mapped.size())
            continue;
        const auto next = static_cast<unsigned char>(mapped[index + 1]);
        // For example, é is C3 A9 and becomes C3 89, É. The ranges stop short of 0x9F (ß) and 0xBF
        // (ÿ), which have no partner 0x20 away.
        const bool isUpperLetter = next >= 0x80 && next <= 0x9E && next != 0x97;
        const bool isLowerLetter = next >= 0xA0 && next <= 0xBE && next != 0xB7;
        if (target == Case::Upper && isLowerLetter)
            mapped[index + 1] = static_cast<char>(next - 0x20);
        else if (target == Case::Lower && isUpperLetter)
            mapped[index + 1] = static_cast<char>(next + 0x20);
        ++index;
    }
    return mapped;
}

} // namespace

std::optional<std::string_view> literalValue(std::string_view text)
{
    // The size is tested first because front and back need a character. Brackets inside belong to
    // the value: <a>b> gives a>b, and <> gives the empty value, not nullopt.
    if (text.size() < 2 || text.front() != '<' || text.back() != '>')
        return std::nullopt;
    return text.substr(1, text.size() - 2);
}

std::string literal(std::string_view value)
{
    std::string result;
    result.reserve(value.size() + 2);
    result += '<';
    result += value;
    result += '>';
    return result;
}

bool hasNameForm(std::string_view text)
{
    if (text.empty() || !isNameStart(text.front()))
        return false;
    for (const char character : text)
        if (!isNamePart(character))
            return false;
    return true;
}

bool isName(std::string_view text)
{
    // The cheap size test comes first, so an overlong text is refused without being scanned.
    return text.size() <= limits::MaximumNameBytes && hasNameForm(text);
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    // Counting the bytes that start a character is enough: é is two bytes and counts once.
    for (const char byte : text)
        if (!continuesSequence(byte))
            ++count;
    return count;
}

std::string upper(std::string_view text)
{
    return mapCase(text, Case::Upper);
}

std::string lower(std::string_view text)
{
    return mapCase(text, Case::Lower);
}

std::string_view trim(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    std::size_t end = text.size();
    // Stopping at first keeps an all-blank text from running below its start; it gives an empty
    // view.
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    // Each round takes one byte and the continuation bytes after it, so no character is split.
    // With aéb and a count of 2, end goes 1, 2, 3. A count past the end gives the whole text.
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && continuesSequence(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

std::string_view lastCharacters(std::string_view text, std::size_t count)
{
    std::size_t start = text.size();
    // Walking back, a character ends at its lead byte. With aéb and a count of 2, start goes from
    // 4 to 3 for b, then over A9 at 2 to C3 at 1.
    for (std::size_t characters = 0; start > 0 && characters < count; ++characters) {
        --start;
        while (start > 0 && continuesSequence(text[start]))
            --start;
    }
    return text.substr(start);
}

} // namespace qorvevm::text
