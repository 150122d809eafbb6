// SPDX-License-Identifier: MIT
// The evaluations of the number members: texts in, the number module's text out.
#pragma once

#include "TextMembers.h"

#include "number/Number.h"

namespace qorvevm::members {

template <number::Operator op> std::string arithmetic(std::string_view value, Params params)
{
    return number::apply(op, value, *params);
}

} // namespace qorvevm::members
