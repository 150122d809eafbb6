// SPDX-License-Identifier: MIT
// The number operations on texts: each reads its operands, computes exactly and writes the result.
#include "Number.h"

#include "DecimalArithmetic.h"
#include "DecimalFormat.h"
#include "Failures.h"
#include "GeneralPath.h"
#include "LeadingQuotient.h"
#include "NumberText.h"
#include "Quotient.h"
#include "ShortNumber.h"
#include "SignificantDigits.h"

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
    return scanNumber(text).has_value();
}

std::string applyGenerally(Operator op, std::string_view left, std::string_view right)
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

std::string apply(Operator op, std::string_view left, std::string_view right)
{
    if (std::optional<std::string> result = applyShort(op, left, right))
        return std::move(*result);
    if (op == Operator::Divide)
        if (std::optional<std::string> result = leadingQuotient(left, right))
            return std::move(*result);
    return applyGenerally(op, left, right);
}

int compareGenerally(std::string_view left, std::string_view right)
{
    // Read in turn, so the left operand's failure is the one reported, as apply reports it.
    const Decimal leftValue = parseDecimal(left);
    return compare(leftValue, parseDecimal(right));
}

std::string negateGenerally(std::string_view text)
{
    Decimal value = parseDecimal(text);
    value.coefficient = -value.coefficient;
    return writePlain(value);
}

std::string normalizeGenerally(std::string_view text)
{
    return writePlain(parseDecimal(text));
}

int compare(std::string_view left, std::string_view right)
{
    if (const std::optional<int> order = compareShort(left, right))
        return *order;
    const SignificantDigits leftDigits = readSignificant(left);
    return compare(leftDigits, readSignificant(right));
}

std::string negate(std::string_view text)
{
    if (std::optional<std::string> result = normalizeShort(text, true))
        return std::move(*result);
    SignificantDigits value = readSignificant(text);
    value.negative = !value.negative;
    return writePlain(value);
}

std::string normalize(std::string_view text)
{
    if (std::optional<std::string> result = normalizeShort(text, false))
        return std::move(*result);
    return writePlain(readSignificant(text));
}

} // namespace qorvevm::number
