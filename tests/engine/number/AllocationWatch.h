// SPDX-License-Identifier: MIT
// Records the largest single allocation made by C++ or by GMP while a watch lives, so a test can
// show that a failing input was refused before any big buffer was made. One watch at a time.
#pragma once

#include <cstddef>

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch &) = delete;
    AllocationWatch &operator=(const AllocationWatch &) = delete;

    std::size_t largest() const;
};
