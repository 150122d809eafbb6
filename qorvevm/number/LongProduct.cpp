// SPDX-License-Identifier: MIT
// Reads both texts as significant digits, multiplies those in decimal and places the point.
#include "LongProduct.h"

#include "Bounds.h"
#include "ContiguousDigits.h"
#include "DecimalFormat.h"
#include "DecimalProduct.h"
#include "Failures.h"

namespace qorvevm::number {

std::string longProduct(const NumberReading &left, const NumberReading &right)
{
    const SignificantDigits leftValue = readSignificant(left);
    const SignificantDigits rightValue = readSignificant(right);
    if (leftValue.isZero() || rightValue.isZero())
        return "0";
    const std::int64_t exponent = leftValue.exponent + rightValue.exponent;
    const auto digits = static_cast<std::int64_t>(leftValue.size() + rightValue.size());
    // A product has at least one digit fewer than its factors together, all of them written
    // before the point, so this fails before the multiplication is paid for.
    if (digits - 1 + exponent > maximumDigits)
        failResultDigits();
    std::string leftStorage;
    std::string rightStorage;
    DigitText product { {}, exponent };
    product.digits.reserve(static_cast<std::size_t>(digits) + 2);
    if (leftValue.negative != rightValue.negative)
        product.digits += '-';
    appendProduct(product.digits, contiguousDigits(leftValue, leftStorage),
        contiguousDigits(rightValue, rightStorage));
    return writePlain(std::move(product));
}

} // namespace qorvevm::number
