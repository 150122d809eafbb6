// SPDX-License-Identifier: MIT
// Reads, orders and writes number texts by their digits alone, in one pass over each text.
#include "SignificantDigits.h"

#include "Bounds.h"
#include "DecimalFormat.h"
#include "NumberText.h"

#include <algorithm>

namespace qorvevm::number {

namespace {

std::string_view withoutLeadingZeros(std::string_view digits)
{
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::string_view withoutTrailingZeros(std::string_view digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    return digits.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Where the run ends in the written digits, counted from their start.
std::int64_t endWithin(std::string_view run, std::string_view written)
{
    return static_cast<std::int64_t>(run.data() - written.data() + run.size());
}

int signOf(const SignificantDigits &value)
{
    return value.isZero() ? 0 : (value.negative ? -1 : 1);
}

// The place past the leading digit: a larger one is a larger magnitude.
std::int64_t placeOf(const SignificantDigits &value)
{
    return static_cast<std::int64_t>(value.size()) + value.exponent;
}

// For magnitudes of one place. Without trailing zeros, digits that run on past the other's end
// make the larger magnitude.
int compareDigits(const SignificantDigits &left, const SignificantDigits &right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t index = 0; index < common;) {
        const std::string_view leftRun = left.runFrom(index);
        const std::string_view rightRun = right.runFrom(index);
        const std::size_t length = std::min({ leftRun.size(), rightRun.size(), common - index });
        if (const int order = leftRun.substr(0, length).compare(rightRun.substr(0, length)))
            return order < 0 ? -1 : 1;
        index += length;
    }
    return (left.size() > right.size()) - (left.size() < right.size());
}

} // namespace

std::string_view SignificantDigits::runFrom(std::size_t index) const
{
    if (index < beforePoint.size())
        return beforePoint.substr(index);
    return afterPoint.substr(index - beforePoint.size());
}

std::string SignificantDigits::leading(std::size_t count) const
{
    std::string digits(beforePoint.substr(0, count));
    if (count > digits.size())
        digits.append(afterPoint.substr(0, count - digits.size()));
    return digits;
}

SignificantDigits readSignificant(const NumberReading &reading)
{
    requireWithinBounds(reading);
    const std::string_view integerDigits = reading.integerDigits;
    const std::string_view fractionDigits = reading.fractionDigits;
    SignificantDigits value;
    value.beforePoint = withoutLeadingZeros(integerDigits);
    value.afterPoint = withoutTrailingZeros(
        value.beforePoint.empty() ? withoutLeadingZeros(fractionDigits) : fractionDigits);
    if (value.afterPoint.empty()) {
        value.beforePoint = withoutTrailingZeros(value.beforePoint);
        if (value.beforePoint.empty())
            return {};
        const std::int64_t zerosAfter = static_cast<std::int64_t>(integerDigits.size())
            - endWithin(value.beforePoint, integerDigits);
        value.exponent = reading.exponent + zerosAfter;
    } else {
        value.exponent = reading.exponent - endWithin(value.afterPoint, fractionDigits);
    }
    value.negative = reading.negative;
    return value;
}

SignificantDigits readSignificant(std::string_view text)
{
    return readSignificant(readNumber(text));
}

int compare(const SignificantDigits &left, const SignificantDigits &right)
{
    const int leftSign = signOf(left);
    const int rightSign = signOf(right);
    if (leftSign != rightSign || leftSign == 0)
        return (leftSign > rightSign) - (leftSign < rightSign);
    const std::int64_t leftPlace = placeOf(left);
    const std::int64_t rightPlace = placeOf(right);
    if (leftPlace != rightPlace)
        return leftPlace > rightPlace ? leftSign : -leftSign;
    return leftSign * compareDigits(left, right);
}

std::string writePlain(const SignificantDigits &value)
{
    if (value.isZero())
        return "0";
    DigitText text { {}, value.exponent };
    // Room for the sign and a point, so placing the point moves the digits but never copies them.
    text.digits.reserve(value.size() + 2);
    if (value.negative)
        text.digits += '-';
    text.digits.append(value.beforePoint).append(value.afterPoint);
    return writePlain(std::move(text));
}

} // namespace qorvevm::number
