// SPDX-License-Identifier: MIT
// The members that order two values: the comparisons. Numbers order by value, any other pair of
// texts by code points.
#pragma once

#include "TextMembers.h"

namespace qorvevm::members {

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// Negative, zero or positive as left is below, equal to or above right.
int order(std::string_view left, std::string_view right);

bool holds(int order, Comparison comparison);

// "true" or "false".
template <Comparison comparison>
std::string compared(std::string_view value, Params params, WorkMeter *)
{
    return holds(order(value, *params), comparison) ? "true" : "false";
}

// The smaller or larger of the two as written; on a tie, the object's value.
std::string smaller(std::string_view value, Params params, WorkMeter *work);
std::string larger(std::string_view value, Params params, WorkMeter *work);

} // namespace qorvevm::members
