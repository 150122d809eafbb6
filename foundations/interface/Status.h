// SPDX-License-Identifier: MIT
// Status codes of engine operations, in the component convention: negative is failure.
#pragma once

#include <cstdint>

namespace foundations {

using Status = std::int32_t;

namespace status {
inline constexpr Status Ok = 0;
// The values of the two component failures that matter here, so that a status in a
// message reads as the platform reader would expect it.
inline constexpr Status Failed = static_cast<Status>(0x80004005u);
inline constexpr Status InvalidArgument = static_cast<Status>(0x80070057u);
inline constexpr Status Unavailable = static_cast<Status>(0x80040154u);
} // namespace status

constexpr bool failed(Status value)
{
    return value < 0;
}

} // namespace foundations
