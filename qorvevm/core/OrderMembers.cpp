// SPDX-License-Identifier: MIT
// Ordering values as the comparisons do.
#include "OrderMembers.h"

#include "number/Number.h"

namespace qorvevm::members {

// UTF-8 bytes compared unsigned keep code point order.
int order(std::string_view left, std::string_view right)
{
    if (number::isNumber(left) && number::isNumber(right))
        return number::compare(left, right);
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

} // namespace qorvevm::members
