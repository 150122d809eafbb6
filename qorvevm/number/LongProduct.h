// SPDX-License-Identifier: MIT
// Products of long number texts in decimal, answering and failing as the general path does.
// Any operands are served; below a few hundred digits the short and general paths are faster.
#pragma once

#include <string>
#include <string_view>

namespace qorvevm::number {

std::string longProduct(std::string_view left, std::string_view right);

} // namespace qorvevm::number
