// SPDX-License-Identifier: MIT
// The references through the module's GMP values, built from its inner pieces.
#include "GeneralReference.h"

#include "DecimalArithmetic.h"
#include "DecimalFormat.h"
#include "GeneralPath.h"

namespace qorvevm::number {

std::string applyGenerally(Operator op, std::string_view left, std::string_view right)
{
    return applyGenerally(op, readNumber(left), readNumber(right));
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

} // namespace qorvevm::number
