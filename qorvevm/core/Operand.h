// SPDX-License-Identifier: MIT
// What an object or params text stands for: nothing, a literal's value or a reference name.
#pragma once

#include <string_view>

namespace qorvevm {

struct Operand {
    enum class Kind { Absent, Literal, Name };
    Kind kind = Kind::Absent;
    std::string_view text; // the literal's value or the name
};

// A Failure naming the role ("object", "params") when the text is neither a literal nor a
// reference name, or when a literal is past the value size bound.
Operand operandOf(std::string_view text, std::string_view role);

} // namespace qorvevm
