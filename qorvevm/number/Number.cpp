// SPDX-License-Identifier: MIT
// The number operations: each reads its operands once, computes exactly and writes the result.
// Which path serves which operands, tried in this order:
//
//   path                operands                                  operations     file
//   short               both plain, at most 18 digits, no exponent + - * / % <=>  ShortNumber
//   digit loop          any other, terms within the digit bound   + -            DigitSum
//   decimal limbs       any other                                 *              LongProduct
//   leading digits      divisor of at most 100 digits, dividend   /              LeadingQuotient
//                       longer than it + 33 digits
//   estimate and check  any other, either of 200 digits or more   /              EstimatedQuotient
//   significant digits  any                                       <=> negate     SignificantDigits
//                                                                 normalize
//   general (GMP)       whatever the others decline               + - * / %      GeneralPath
//
// Every path answers and fails as the general one does; the tests and the fuzzer hold them to it.
#include "Number.h"

#include "DecimalArithmetic.h"
#include "DecimalFormat.h"
#include "DigitSum.h"
#include "EstimatedQuotient.h"
#include "Failures.h"
#include "GeneralPath.h"
#include "LeadingQuotient.h"
#include "LongProduct.h"
#include "NumberText.h"
#include "Quotient.h"
#include "ShortNumber.h"
#include "SignificantDigits.h"

#include <algorithm>

namespace qorvevm::number {

namespace {

std::string divided(const Decimal &dividend, const Decimal &divisor)
{
    if (divisor.coefficient == 0)
        failDivisionByZero(dividend.coefficient == 0);
    if (dividend.coefficient == 0)
        return "0";
    const Quotient quotient = divide(dividend, divisor);
    return quotient.rounded ? writeRounded(quotient.value) : writePlain(quotient.value);
}

std::string remainderOf(const Decimal &dividend, const Decimal &divisor)
{
    if (divisor.coefficient == 0)
        failDivisionByZero(dividend.coefficient == 0);
    return writePlain(remainder(dividend, divisor));
}

// A short divisor is read into binary at once, and then a long dividend's leading digits divide
// fastest through it; a long divisor's leading digits estimate the quotient. Below these sizes
// the general path's few small conversions are the fastest (bench/numbers).
constexpr std::size_t shortDivisorDigits = 100;
constexpr std::size_t estimatedFromDigits = 200;

std::optional<std::string> quotientOf(const NumberReading &dividend, const NumberReading &divisor)
{
    if (divisor.digitCount() <= shortDivisorDigits)
        if (std::optional<std::string> result = leadingQuotient(dividend, divisor))
            return result;
    if (std::max(dividend.digitCount(), divisor.digitCount()) < estimatedFromDigits)
        return std::nullopt;
    return estimatedQuotient(dividend, divisor);
}

} // namespace

std::optional<Operator> operatorOf(std::string_view symbol)
{
    if (symbol == "+")
        return Operator::Add;
    if (symbol == "-")
        return Operator::Subtract;
    if (symbol == "*")
        return Operator::Multiply;
    if (symbol == "/")
        return Operator::Divide;
    if (symbol == "%")
        return Operator::Remainder;
    return std::nullopt;
}

bool isNumber(std::string_view text)
{
    return readNumber(text).hasNumberForm();
}

std::string applyGenerally(Operator op, const NumberReading &left, const NumberReading &right)
{
    const Decimal leftValue = parseDecimal(left);
    const Decimal rightValue = parseDecimal(right);
    switch (op) {
    case Operator::Add:
        return writePlain(add(leftValue, rightValue));
    case Operator::Subtract:
        return writePlain(subtract(leftValue, rightValue));
    case Operator::Multiply:
        return writePlain(multiply(leftValue, rightValue));
    case Operator::Divide:
        return divided(leftValue, rightValue);
    case Operator::Remainder:
        return remainderOf(leftValue, rightValue);
    }
    return {};
}

std::string apply(Operator op, const NumberReading &left, const NumberReading &right)
{
    if (std::optional<std::string> result = applyShort(op, left, right))
        return std::move(*result);
    if (op == Operator::Add || op == Operator::Subtract) {
        const SignificantDigits leftDigits = readSignificant(left);
        if (std::optional<std::string> result
            = digitSum(leftDigits, readSignificant(right), op == Operator::Subtract))
            return std::move(*result);
    }
    if (op == Operator::Multiply)
        return longProduct(left, right);
    if (op == Operator::Divide)
        if (std::optional<std::string> result = quotientOf(left, right))
            return std::move(*result);
    return applyGenerally(op, left, right);
}

// The calculator's operands are short: read straight into 64-bit values, the texts are not
// read again; any other text is read once, and the short path declines it at once.
std::string apply(Operator op, std::string_view left, std::string_view right)
{
    if (std::optional<std::string> result = applyShort(op, left, right))
        return std::move(*result);
    return apply(op, readNumber(left), readNumber(right));
}

int compare(const NumberReading &left, const NumberReading &right)
{
    if (const std::optional<int> order = compareShort(left, right))
        return *order;
    const SignificantDigits leftDigits = readSignificant(left);
    return compare(leftDigits, readSignificant(right));
}

int compare(std::string_view left, std::string_view right)
{
    if (const std::optional<int> order = compareShort(left, right))
        return *order;
    return compare(readNumber(left), readNumber(right));
}

std::string negate(const NumberReading &value)
{
    if (std::optional<std::string> result = normalizeShort(value, true))
        return std::move(*result);
    SignificantDigits digits = readSignificant(value);
    digits.negative = !digits.negative;
    return writePlain(digits);
}

std::string negate(std::string_view text)
{
    if (std::optional<std::string> result = normalizeShort(text, true))
        return std::move(*result);
    return negate(readNumber(text));
}

std::string normalize(const NumberReading &value)
{
    if (std::optional<std::string> result = normalizeShort(value, false))
        return std::move(*result);
    return writePlain(readSignificant(value));
}

std::string normalize(std::string_view text)
{
    if (std::optional<std::string> result = normalizeShort(text, false))
        return std::move(*result);
    return normalize(readNumber(text));
}

} // namespace qorvevm::number
