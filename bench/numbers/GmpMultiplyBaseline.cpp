// SPDX-License-Identifier: MIT
// Multiplies two integers from files with bare GMP and prints the product: the yardstick.
#include "OperandFiles.h"

#include <cstdio>
#include <cstring>
#include <gmp.h>

// Operands pass from decimal text to mpz values and the product back to text on stdout; a text
// that is no base-10 integer, such as 1.5, gives exit code 1.
int main(int argumentCount, char **arguments)
{
    const auto [left, right] = readOperandFiles(argumentCount, arguments);
    mpz_t leftValue, rightValue, product;
    mpz_inits(leftValue, rightValue, product, nullptr);
    if (mpz_set_str(leftValue, left.c_str(), 10) != 0
        || mpz_set_str(rightValue, right.c_str(), 10) != 0) {
        std::fputs("not an integer\n", stderr);
        return 1;
    }
    mpz_mul(product, leftValue, rightValue);
    char *text = mpz_get_str(nullptr, 10, product);
    std::puts(text);
    // GMP allocated the text, so GMP's own function must free it, given the block's size with the
    // terminating zero.
    void (*release)(void *, size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(text, std::strlen(text) + 1);
    mpz_clears(leftValue, rightValue, product, nullptr);
    return 0;
}
