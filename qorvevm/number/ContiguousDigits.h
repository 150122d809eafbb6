// SPDX-License-Identifier: MIT
// The significant digits of a number text as one run: the text itself where no point stands
// between them, else a copy without the point.
#pragma once

#include "SignificantDigits.h"

#include <string>
#include <string_view>

namespace qorvevm::number {

inline std::string_view contiguousDigits(const SignificantDigits &value, std::string &storage)
{
    if (value.afterPoint.empty())
        return value.beforePoint;
    if (value.beforePoint.empty())
        return value.afterPoint;
    storage.reserve(value.size());
    storage.assign(value.beforePoint).append(value.afterPoint);
    return storage;
}

} // namespace qorvevm::number
