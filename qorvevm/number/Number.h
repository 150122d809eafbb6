// SPDX-License-Identifier: MIT
// The engine's exact decimal numbers: parsing, arithmetic, comparison and formatting of number
// texts. It knows nothing of values, references or members.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorvevm::number {

enum class Operator { Add, Subtract, Multiply, Divide, Remainder };

// The operator of a member text "+", "-", "*", "/", "%"; nullopt for any other text.
std::optional<Operator> operatorOf(std::string_view symbol);

// True when the text has the number form: optional sign (+ or -), digits with at most one ".",
// at least one digit, then optionally an exponent (e or E, optional sign, digits).
// "5." ".5" "-0" "1e5" "1.5E-3" are numbers; "" "-" "." "e5" "1e" " 5" "5 " are not.
bool isNumber(std::string_view text);

// Texts in, text out: parses both operands, computes exactly, formats. Throws Failure:
//  - a text that is not a number: a message quoting it, e.g.  "abc" is not a number
//    and for the empty text:  The empty text is not a number
//  - x / 0 and x % 0 (x non-zero): "Cannot divide by zero"; 0 / 0 and 0 % 0: "Result is undefined"
//  - past a bound (digits of an input, exponent size, digits of a result): a clear message saying
//    which bound, e.g. "The result has more than N digits"
std::string apply(Operator op, std::string_view left, std::string_view right);

// Numeric comparison of two number texts: negative, zero or positive. Throws Failure as apply.
int compare(std::string_view left, std::string_view right);

// Unary minus of a number text, formatted ("-0" -> "0", "--5" is not a number). Throws Failure.
std::string negate(std::string_view text);

// The canonical form of a number text (as apply writes results): "1.50" -> "1.5", "5." -> "5",
// "1e3" -> "1000", "-0" -> "0". Throws Failure as apply.
std::string normalize(std::string_view text);

} // namespace qorvevm::number
