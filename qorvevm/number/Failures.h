// SPDX-License-Identifier: MIT
// The texts of the number failures, in one place so their wording stays consistent.
#pragma once

#include <string>
#include <string_view>

namespace qorvevm::number {

[[noreturn]] void failNotANumber(std::string_view text);
[[noreturn]] void failInputDigits();
[[noreturn]] void failInputExponent(std::string_view text);
[[noreturn]] void failResultDigits();
[[noreturn]] void failResultExponent();
[[noreturn]] void failDivisionByZero(bool dividendIsZero);
[[noreturn]] void failNegativeRoot(std::string_view text);
[[noreturn]] void failNotWholeExponent(std::string_view text);

} // namespace qorvevm::number
