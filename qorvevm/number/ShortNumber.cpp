// Short operands as a 64-bit coefficient and a small exponent; overflow declines to GMP.
#include "ShortNumber.h"

#include "Bounds.h"
#include "DecimalFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace qorvevm::number {

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

// 18 digits stay below 10^18, so any two align and add within 64 bits or overflow visibly.
constexpr int longestShort = 18;

constexpr std::array<std::int64_t, longestShort + 1> powersOfTen = [] {
    std::array<std::int64_t, longestShort + 1> powers {};
    powers[0] = 1;
    for (std::size_t index = 1; index < powers.size(); ++index)
        powers[index] = powers[index - 1] * 10;
    return powers;
}();

// value = coefficient × 10^exponent, -18 <= exponent <= 0.
struct Short {
    std::int64_t coefficient = 0;
    std::int64_t exponent = 0;
};

std::optional<Short> readShort(std::string_view text)
{
    if (text.size() > longestShort + 2)
        return std::nullopt;
    std::size_t index = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++index;
    Short value;
    int digits = 0;
    bool point = false;
    for (; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '.' && !point) {
            point = true;
            continue;
        }
        if (character < '0' || character > '9')
            return std::nullopt;
        value.coefficient = value.coefficient * 10 + (character - '0');
        ++digits;
        value.exponent -= point ? 1 : 0;
    }
    if (digits == 0 || digits > longestShort)
        return std::nullopt;
    if (negative)
        value.coefficient = -value.coefficient;
    return value;
}

// The coefficient of the value at a lower exponent, within 18 places.
std::optional<std::int64_t> alignedTo(const Short &value, std::int64_t exponent)
{
    std::int64_t aligned = 0;
    if (__builtin_mul_overflow(value.coefficient, powersOfTen[value.exponent - exponent], &aligned))
        return std::nullopt;
    return aligned;
}

struct Aligned {
    std::int64_t left;
    std::int64_t right;
    std::int64_t exponent;
};

std::optional<Aligned> aligned(const Short &left, const Short &right)
{
    const std::int64_t exponent = std::min(left.exponent, right.exponent);
    const std::optional<std::int64_t> leftAligned = alignedTo(left, exponent);
    const std::optional<std::int64_t> rightAligned = alignedTo(right, exponent);
    if (!leftAligned || !rightAligned)
        return std::nullopt;
    return Aligned { *leftAligned, *rightAligned, exponent };
}

std::string written(std::int64_t coefficient, std::int64_t exponent)
{
    if (coefficient == 0)
        return "0";
    std::array<char, 24> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), coefficient).ptr;
    return writePlain(DigitText { std::string(buffer.data(), end), exponent });
}

std::optional<std::string> sumOf(const Short &left, const Short &right, bool subtracting)
{
    const std::optional<Aligned> terms = aligned(left, right);
    std::int64_t result = 0;
    if (!terms
        || (subtracting ? __builtin_sub_overflow(terms->left, terms->right, &result)
                        : __builtin_add_overflow(terms->left, terms->right, &result)))
        return std::nullopt;
    return written(result, terms->exponent);
}

std::optional<std::string> productOf(const Short &left, const Short &right)
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(left.coefficient, right.coefficient, &result))
        return std::nullopt;
    return written(result, left.exponent + right.exponent);
}

std::optional<std::string> remainderOf(const Short &left, const Short &divisor)
{
    const std::optional<Aligned> terms = aligned(left, divisor);
    if (!terms || terms->right == 0)
        return std::nullopt;
    std::int64_t result = terms->left % terms->right;
    if (result != 0 && (result < 0) != (terms->right < 0))
        result += terms->right;
    return written(result, terms->exponent);
}

std::uint64_t magnitudeOf(std::int64_t value)
{
    return value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Appends the number with exactly the given count of digits, zeros in front.
void appendPadded(std::string &digits, std::uint64_t number, int count)
{
    const std::size_t start = digits.size();
    digits.append(count, '0');
    for (std::size_t index = start + count; number != 0; number /= 10)
        digits[--index] = static_cast<char>('0' + number % 10);
}

// Adds one unit in the last place; a carry past the first digit adds a digit in front.
void roundUp(std::string &digits)
{
    std::size_t index = digits.size();
    while (index > 0 && digits[index - 1] == '9')
        digits[--index] = '0';
    if (index == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[index - 1];
}

std::optional<std::string> quotientOf(const Short &dividend, const Short &divisor)
{
    if (divisor.coefficient == 0)
        return std::nullopt;
    if (dividend.coefficient == 0)
        return "0";
    const std::uint64_t denominator = magnitudeOf(divisor.coefficient);
    std::uint64_t rest = magnitudeOf(dividend.coefficient) % denominator;
    std::string digits = std::to_string(magnitudeOf(dividend.coefficient) / denominator);
    std::int64_t exponent = dividend.exponent - divisor.exponent;
    // Long division, 18 digits a step: the rest stays below the divisor, under 10^18.
    const auto significant = [&] {
        return static_cast<int>(
            digits.size() - std::min(digits.find_first_not_of('0'), digits.size()));
    };
    while (rest != 0 && significant() <= quotientPrecision) {
        const WideUnsigned scaled = static_cast<WideUnsigned>(rest) * powersOfTen[longestShort];
        appendPadded(digits, static_cast<std::uint64_t>(scaled / denominator), longestShort);
        rest = static_cast<std::uint64_t>(scaled % denominator);
        exponent -= longestShort;
    }
    bool rounded = rest != 0;
    const std::size_t kept = digits.find_first_not_of('0') + quotientPrecision;
    if (kept < digits.size()) {
        const bool pastHalf
            = digits.find_first_not_of('0', kept + 1) != std::string::npos || rest != 0;
        const char first = digits[kept];
        rounded = rounded || digits.find_first_not_of('0', kept) != std::string::npos;
        const bool odd = (digits[kept - 1] - '0') % 2 == 1;
        exponent += static_cast<std::int64_t>(digits.size() - kept);
        digits.resize(kept);
        if (first > '5' || (first == '5' && (pastHalf || odd)))
            roundUp(digits);
    }
    digits.erase(0, digits.find_first_not_of('0'));
    if ((dividend.coefficient < 0) != (divisor.coefficient < 0))
        digits.insert(digits.begin(), '-');
    DigitText quotient { std::move(digits), exponent };
    return rounded ? writeRounded(std::move(quotient)) : writePlain(std::move(quotient));
}

} // namespace

std::optional<std::string> applyShort(Operator op, std::string_view left, std::string_view right)
{
    const std::optional<Short> leftValue = readShort(left);
    if (!leftValue)
        return std::nullopt;
    const std::optional<Short> rightValue = readShort(right);
    if (!rightValue)
        return std::nullopt;
    switch (op) {
    case Operator::Add:
        return sumOf(*leftValue, *rightValue, false);
    case Operator::Subtract:
        return sumOf(*leftValue, *rightValue, true);
    case Operator::Multiply:
        return productOf(*leftValue, *rightValue);
    case Operator::Divide:
        return quotientOf(*leftValue, *rightValue);
    case Operator::Remainder:
        return remainderOf(*leftValue, *rightValue);
    }
    return std::nullopt;
}

std::optional<int> compareShort(std::string_view left, std::string_view right)
{
    const std::optional<Short> leftValue = readShort(left);
    const std::optional<Short> rightValue = leftValue ? readShort(right) : std::nullopt;
    if (!rightValue)
        return std::nullopt;
    const std::optional<Aligned> terms = aligned(*leftValue, *rightValue);
    if (!terms)
        return std::nullopt;
    return (terms->left > terms->right) - (terms->left < terms->right);
}

std::optional<std::string> normalizeShort(std::string_view text, bool negated)
{
    const std::optional<Short> value = readShort(text);
    if (!value)
        return std::nullopt;
    return written(negated ? -value->coefficient : value->coefficient, value->exponent);
}

} // namespace qorvevm::number
