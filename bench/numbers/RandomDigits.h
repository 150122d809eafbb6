// SPDX-License-Identifier: MIT
// Random operand texts for the benchmarks: the same digits on every run.
#pragma once

#include <cstddef>
#include <string>

// A positive integer text of exactly this many digits; seed picks which one.
std::string randomDigits(std::size_t count, unsigned seed);
