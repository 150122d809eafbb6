// SPDX-License-Identifier: MIT
// The evaluations of the number members: texts in, the number module's text out. Their rows are
// in Member.cpp.
#pragma once

#include "TextMembers.h"
#include "Work.h"

#include "number/Number.h"

#include <cstdint>

namespace qorvevm::members {

// Each operand is read once: the reading sizes what the exponents add, then feeds the operation.
// Short plain operands, a program's counters, are read straight from their texts: they write no
// exponent, so there is nothing to charge beyond their sizes.
template <number::Operator op>
std::string arithmetic(std::string_view value, Params params, WorkMeter *work)
{
    if (std::optional<std::string> result = number::applyShort(op, value, *params))
        return std::move(*result);
    const number::NumberReading left = number::readNumber(value);
    const number::NumberReading right = number::readNumber(*params);
    if (work)
        work->charge(work::ofExponents(op, left, right));
    return number::apply(op, left, right);
}

// Each reads its number once; what the reading shows beyond the text's size (a far exponent's
// zeros, the digits of a power) is charged before the work is done.
std::string absolute(std::string_view value, Params params, WorkMeter *work);
std::string signOf(std::string_view value, Params params, WorkMeter *work);
std::string squareRoot(std::string_view value, Params params, WorkMeter *work);
std::string power(std::string_view value, Params params, WorkMeter *work);

// The decimal places in params, 0 without: a Failure quoting them when they are not a whole
// number within the exponent bound.
std::int64_t placesOf(std::string_view member, Params params);

std::string roundHalfEven(std::string_view value, Params params, WorkMeter *work);
std::string roundFloor(std::string_view value, Params params, WorkMeter *work);
std::string roundCeiling(std::string_view value, Params params, WorkMeter *work);
std::string roundTruncate(std::string_view value, Params params, WorkMeter *work);

} // namespace qorvevm::members
