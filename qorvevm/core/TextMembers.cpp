// SPDX-License-Identifier: MIT
// Text members over UTF-8 values, each within the value bound.
#include "TextMembers.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "Text.h"
#include "Work.h"
#include "number/Number.h"

#include <cstring>
#include <limits>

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

std::string left(std::string_view value, Params params, WorkMeter *)
{
    return std::string(text::firstCharacters(value, countOf("left", *params)));
}

std::string right(std::string_view value, Params params, WorkMeter *)
{
    return std::string(text::lastCharacters(value, countOf("right", *params)));
}

// memmem searches in linear time and constant room, whatever the two texts.
std::string find(std::string_view value, Params params, WorkMeter *)
{
    const std::string_view wanted = *params;
    if (wanted.empty())
        return "1";
    // An empty value may view no text at all, and memmem takes no null pointer.
    if (wanted.size() > value.size())
        return "0";
    const void *found = memmem(value.data(), value.size(), wanted.data(), wanted.size());
    if (!found)
        return "0";
    const auto place = static_cast<std::size_t>(static_cast<const char *>(found) - value.data());
    return std::to_string(text::characterCount(value.substr(0, place)) + 1);
}

std::string repeat(std::string_view value, Params params, WorkMeter *work)
{
    const std::size_t count = countOf("repeat", *params);
    if (value.empty() || count == 0)
        return {};
    if (count > limits::MaximumValueBytes / value.size())
        throw Failure(failures::repeatedLength());
    if (work)
        work->charge(work::ofRepeated(count * value.size()));
    // Doubling copies in a few large blocks: one short text repeated millions of times would
    // otherwise take a call per copy.
    const std::size_t total = value.size() * count;
    std::string result;
    result.reserve(total);
    result = value;
    while (result.size() <= total / 2)
        result.append(result);
    result.append(result, 0, total - result.size());
    return result;
}

std::size_t countOf(std::string_view member, std::string_view params)
{
    constexpr auto ceiling = std::numeric_limits<std::int64_t>::max() / 2;
    const std::optional<std::int64_t> count = number::wholeValue(params, ceiling);
    if (!count || *count < 0)
        throw Failure(failures::notACount(member, params));
    return static_cast<std::size_t>(*count);
}

} // namespace qorvevm::members
