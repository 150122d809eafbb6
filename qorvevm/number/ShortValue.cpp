// SPDX-License-Identifier: MIT
// Makes short values from texts or readings and writes them, without GMP.
#include "ShortValue.h"

#include "DecimalFormat.h"

#include <charconv>

namespace qorvevm::number {

std::optional<ShortValue> readShort(const NumberReading &reading)
{
    if (!reading.isWithinBounds() || reading.exponentWritten
        || reading.digitCount() > static_cast<std::size_t>(longestShort))
        return std::nullopt;
    ShortValue value;
    for (const char digit : reading.integerDigits)
        value.coefficient = value.coefficient * 10 + (digit - '0');
    for (const char digit : reading.fractionDigits)
        value.coefficient = value.coefficient * 10 + (digit - '0');
    value.exponent = -static_cast<std::int64_t>(reading.fractionDigits.size());
    if (reading.negative)
        value.coefficient = -value.coefficient;
    return value;
}

// The calculator's operands, straight from their texts in one loop that declines at anything else.
std::optional<ShortValue> readShort(std::string_view text)
{
    if (text.size() > longestShort + 2)
        return std::nullopt;
    std::size_t index = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++index;
    ShortValue value;
    int digits = 0;
    bool point = false;
    for (; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '.' && !point) {
            point = true;
            continue;
        }
        // Counted before they are added, so a longer run declines instead of overflowing.
        if (character < '0' || character > '9' || ++digits > longestShort)
            return std::nullopt;
        value.coefficient = value.coefficient * 10 + (character - '0');
        value.exponent -= point ? 1 : 0;
    }
    if (digits == 0)
        return std::nullopt;
    if (negative)
        value.coefficient = -value.coefficient;
    return value;
}

std::string writeShort(std::int64_t coefficient, std::int64_t exponent)
{
    if (coefficient == 0)
        return "0";
    std::array<char, 24> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), coefficient).ptr;
    if (exponent == 0) // an integer, as most of the calculator's answers are: written as it is
        return std::string(buffer.data(), end);
    return writePlain(DigitText { std::string(buffer.data(), end), exponent });
}

} // namespace qorvevm::number
