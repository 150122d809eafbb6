// SPDX-License-Identifier: MIT
// Makes short values from readings and writes them, without GMP.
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
