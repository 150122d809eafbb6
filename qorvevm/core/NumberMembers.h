// SPDX-License-Identifier: MIT
// The evaluations of the number members: texts in, the number module's text out.
#pragma once

#include "TextMembers.h"
#include "Work.h"

#include "number/Number.h"

namespace qorvevm::members {

// Each operand is read once: the reading sizes what the exponents add, then feeds the operation.
template <number::Operator op>
std::string arithmetic(std::string_view value, Params params, WorkMeter *work)
{
    const number::NumberReading left = number::readNumber(value);
    const number::NumberReading right = number::readNumber(*params);
    if (work)
        work->charge(work::ofExponents(op, left, right));
    return number::apply(op, left, right);
}

} // namespace qorvevm::members
