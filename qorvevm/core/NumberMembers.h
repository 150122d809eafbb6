// SPDX-License-Identifier: MIT
// The evaluations of the number members: texts in, the number module's text out. Their rows are
// in Member.cpp.
#pragma once

#include "TextMembers.h"

#include "number/Number.h"

#include <cstdint>

namespace qorvevm::members {

template <number::Operator op> std::string arithmetic(std::string_view value, Params params)
{
    return number::apply(op, value, *params);
}

std::string absolute(std::string_view value, Params params);
std::string signOf(std::string_view value, Params params);
std::string squareRoot(std::string_view value, Params params);
std::string power(std::string_view value, Params params);

// The decimal places in params, 0 without: a Failure quoting them when they are not a whole
// number within the exponent bound.
std::int64_t placesOf(std::string_view member, Params params);

std::string roundHalfEven(std::string_view value, Params params);
std::string roundFloor(std::string_view value, Params params);
std::string roundCeiling(std::string_view value, Params params);
std::string roundTruncate(std::string_view value, Params params);

} // namespace qorvevm::members
