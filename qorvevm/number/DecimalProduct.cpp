// SPDX-License-Identifier: MIT
// Kronecker substitution in base 10^16: a column of the product is a sum of at most
// 125,000 products of two limbs (the digit bound over 16), below 1.25 × 10^37 < 2^128,
// so it never spills into the next slot.
#include "DecimalProduct.h"

#include "Bounds.h"
#include "DecimalLimbs.h"

namespace qorvevm::number {

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

static_assert(static_cast<double>(maximumDigits / limbDigits + 1) * 1e32 < 3.4e38,
    "a column of the product must fit in its two-word slot");

std::vector<mp_limb_t> slotProduct(
    const std::vector<mp_limb_t> &left, const std::vector<mp_limb_t> &right)
{
    const std::vector<mp_limb_t> &longer = left.size() >= right.size() ? left : right;
    const std::vector<mp_limb_t> &shorter = left.size() >= right.size() ? right : left;
    std::vector<mp_limb_t> product(longer.size() + shorter.size());
    const auto longerSize = static_cast<mp_size_t>(longer.size());
    const auto shorterSize = static_cast<mp_size_t>(shorter.size());
    if (longer == shorter)
        mpn_sqr(product.data(), longer.data(), longerSize);
    else
        mpn_mul(product.data(), longer.data(), longerSize, shorter.data(), shorterSize);
    return product;
}

// The slots as limbs below 10^16, each carry passed up; the last slot's carry is zero, as the
// product has no more limbs than its factors together.
std::vector<std::uint64_t> carried(const std::vector<mp_limb_t> &slots)
{
    std::vector<std::uint64_t> limbs(slots.size() / 2);
    WideUnsigned carry = 0;
    for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
        const WideUnsigned column
            = (static_cast<WideUnsigned>(slots[2 * limb + 1]) << 64 | slots[2 * limb]) + carry;
        carry = column / limbBase;
        limbs[limb] = static_cast<std::uint64_t>(column - carry * limbBase);
    }
    return limbs;
}

} // namespace

void appendProduct(std::string &text, std::string_view left, std::string_view right)
{
    appendDigits(text, carried(slotProduct(slotsOf(left), slotsOf(right))));
}

} // namespace qorvevm::number
