// SPDX-License-Identifier: MIT
// The version comes from the build; a bare compile of the core still has one.
#include "Version.h"

#ifndef QORVEVM_VERSION
#define QORVEVM_VERSION "1.0.0"
#endif

namespace qorvevm {

std::string_view versionText()
{
    return "QorveVM " QORVEVM_VERSION;
}

} // namespace qorvevm
