// SPDX-License-Identifier: MIT
// The evaluations of the members that treat a value as text: the empty member, join and the
// text properties. Their rows are in Member.cpp; nothing here knows references.
#pragma once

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

} // namespace qorvevm::members
