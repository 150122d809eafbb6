// SPDX-License-Identifier: MIT
// The evaluations of the members that treat a value as text: the empty member, join and the
// text properties. Their rows are in Member.cpp; nothing here knows references.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorvevm {
class WorkMeter;
}

namespace qorvevm::members {

using Params = std::optional<std::string_view>;

// The params' value, or the object's own when there are none.
std::string identity(std::string_view value, Params params, WorkMeter *work);
std::string valueOf(std::string_view value, Params params, WorkMeter *work);
std::string lengthOf(std::string_view value, Params params, WorkMeter *work);
std::string upperOf(std::string_view value, Params params, WorkMeter *work);
std::string lowerOf(std::string_view value, Params params, WorkMeter *work);
std::string trimmed(std::string_view value, Params params, WorkMeter *work);
std::string joined(std::string_view value, Params params, WorkMeter *work);

// The first or last characters, as many as params counts, or the whole text.
std::string left(std::string_view value, Params params, WorkMeter *work);
std::string right(std::string_view value, Params params, WorkMeter *work);
// The place of the first character of the first occurrence of params, from 1; 0 for none.
std::string find(std::string_view value, Params params, WorkMeter *work);
std::string repeat(std::string_view value, Params params, WorkMeter *work);

// The count in params: a Failure quoting it when it is not a whole number of at least 0. Larger
// counts than any text holds are all alike.
std::size_t countOf(std::string_view member, std::string_view params);

} // namespace qorvevm::members
