// SPDX-License-Identifier: MIT
// Ordering values as the comparisons do.
#include "OrderMembers.h"

#include "number/Number.h"

namespace qorvevm::members {

// Each text is read once, to tell a number and to compare it. UTF-8 bytes compared unsigned keep
// code point order.
int order(std::string_view left, std::string_view right)
{
    const number::NumberReading leftReading = number::readNumber(left);
    const number::NumberReading rightReading = number::readNumber(right);
    if (leftReading.hasNumberForm() && rightReading.hasNumberForm())
        return number::compare(leftReading, rightReading);
    return left.compare(right);
}

bool holds(int order, Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::NotEqual:
        return order != 0;
    case Comparison::Less:
        return order < 0;
    case Comparison::LessOrEqual:
        return order <= 0;
    case Comparison::Greater:
        return order > 0;
    case Comparison::GreaterOrEqual:
        return order >= 0;
    }
    return false;
}

std::string smaller(std::string_view value, Params params, WorkMeter *)
{
    return std::string(order(*params, value) < 0 ? *params : value);
}

std::string larger(std::string_view value, Params params, WorkMeter *)
{
    return std::string(order(*params, value) > 0 ? *params : value);
}

} // namespace qorvevm::members
