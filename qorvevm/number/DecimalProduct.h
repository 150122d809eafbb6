// SPDX-License-Identifier: MIT
// The product of two digit texts computed in decimal: both are read as limbs of 16 digits, each
// limb array is multiplied as one binary number by GMP (every column of the decimal product then
// sums in a slot of its own) and the slots are carried in base 10^16. No conversion to binary
// and back, so a product costs GMP's multiplication of about 2.4 times its bits plus two passes.
#pragma once

#include <string>
#include <string_view>

namespace qorvevm::number {

// Appends the digits of left × right, without leading zeros. Both are digits only, and nonzero.
void appendProduct(std::string &text, std::string_view left, std::string_view right);

} // namespace qorvevm::number
