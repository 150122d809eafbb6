// SPDX-License-Identifier: MIT
// The engine's exact decimal numbers: parsing, arithmetic, comparison and formatting of number
// texts. It knows nothing of values, references or members.
#pragma once

#include <cstddef>
#include <cstdint>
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

// One reading of a text: where its sign, digits, point and exponent stand and whether it is within
// the bounds, found in one pass and never throwing. It views the text, so it must not outlive it.
// A caller reads an operand once, sizes the work from the reading, then hands it to the operation,
// which reads nothing again and fails as the text overloads below fail.
struct NumberReading {
    // In the order the failures are reported: a text that is not a number says so before its
    // digits are counted, its digits before its exponent.
    enum class Form { Number, NotANumber, TooManyDigits, ExponentOutOfRange };

    std::string_view text;
    Form form = Form::NotANumber;
    bool negative = false;
    // The digits as written, leading and trailing zeros included; empty when not a number.
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentWritten = false;
    // The written exponent; past the bound it is held at one beyond it (±1000001), so it still
    // sizes the work the operation will refuse.
    std::int64_t exponent = 0;

    // Of the number form, whether or not within the bounds (isNumber): compared as a number.
    bool hasNumberForm() const { return form != Form::NotANumber; }
    bool isWithinBounds() const { return form == Form::Number; }
    // Mantissa digits as written, however many: the work meter's size of the operand.
    std::size_t digitCount() const { return integerDigits.size() + fractionDigits.size(); }
};

NumberReading readNumber(std::string_view text);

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

// The answer of two short plain numbers (at most 18 digits, no exponent) straight from their
// texts, as apply gives it; nullopt, never a failure, for any other operands. Such texts write no
// exponent, so a reading would tell the work meter nothing their sizes do not.
std::optional<std::string> applyShort(Operator op, std::string_view left, std::string_view right);

// The same operations on readings, answering and failing exactly as on their texts.
std::string apply(Operator op, const NumberReading &left, const NumberReading &right);
int compare(const NumberReading &left, const NumberReading &right);
std::string negate(const NumberReading &value);
std::string normalize(const NumberReading &value);

// The magnitude, written as normalize writes it: "-2.50" -> "2.5". Throws Failure as apply.
std::string absolute(std::string_view text);
std::string absolute(const NumberReading &value);

// -1, 0 or 1. Throws Failure as apply.
int sign(std::string_view text);
int sign(const NumberReading &value);

// The square root: exact when it ends within the quotient precision, otherwise rounded half to
// even to that many significant digits and written as a rounded quotient. Throws Failure as
// apply, and for a negative number.
std::string squareRoot(std::string_view text);
std::string squareRoot(const NumberReading &value);

enum class Rounding { HalfEven, Floor, Ceiling, Truncate };

// The number rounded to a whole number of decimal places: 2 keeps hundredths, -2 rounds to
// hundreds. Exact. Throws Failure as apply.
std::string roundToPlaces(std::string_view text, Rounding rounding, std::int64_t places);
std::string roundToPlaces(const NumberReading &value, Rounding rounding, std::int64_t places);

// base ^ exponent for a whole exponent, exact; a negative one divides 1 by the power, as apply
// divides. Throws Failure as apply, for an exponent that is not whole, "Cannot divide by zero" for
// 0 ^ -n, and for a result past a bound before any work.
std::string power(std::string_view base, std::string_view exponent);
std::string power(const NumberReading &base, const NumberReading &exponent);

// At most the digits power makes, written or divided by, for the work meter, from the readings
// power then takes; 0 when it fails before any work.
std::size_t powerDigitsAtMost(const NumberReading &base, const NumberReading &exponent);

// The value of a number text that is a whole number ("2", "2.0", "1e3", "-0"), its magnitude
// saturated at ceiling; nullopt for any other text, a fraction included. Never throws.
std::optional<std::int64_t> wholeValue(std::string_view text, std::int64_t ceiling);
std::optional<std::int64_t> wholeValue(const NumberReading &value, std::int64_t ceiling);

} // namespace qorvevm::number
