// SPDX-License-Identifier: MIT
// The engine's version text, as Version and Qorve.version answer it.
#pragma once

#include <string_view>

namespace qorvevm {

std::string_view versionText();

} // namespace qorvevm
