// SPDX-License-Identifier: MIT
// Text members over UTF-8 values, each within the value bound.
#include "TextMembers.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "Text.h"

namespace qorvevm::members {

std::string identity(std::string_view value, Params params, WorkMeter *)
{
    return std::string(params.value_or(value));
}

std::string valueOf(std::string_view value, Params, WorkMeter *)
{
    return std::string(value);
}

std::string lengthOf(std::string_view value, Params, WorkMeter *)
{
    return std::to_string(text::characterCount(value));
}

std::string upperOf(std::string_view value, Params, WorkMeter *)
{
    return text::upper(value);
}

std::string lowerOf(std::string_view value, Params, WorkMeter *)
{
    return text::lower(value);
}

std::string trimmed(std::string_view value, Params, WorkMeter *)
{
    return std::string(text::trim(value));
}

std::string joined(std::string_view value, Params params, WorkMeter *)
{
    const std::string_view right = *params;
    if (value.size() + right.size() > limits::MaximumValueBytes)
        throw Failure(failures::joinedLength());
    std::string result;
    result.reserve(value.size() + right.size());
    result += value;
    result += right;
    return result;
}

} // namespace qorvevm::members
