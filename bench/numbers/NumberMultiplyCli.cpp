// SPDX-License-Identifier: MIT
// Multiplies two numbers from files through the engine's number interface and prints the result.
#include "Failure.h"
#include "OperandFiles.h"
#include "number/Number.h"

#include <cstdio>

int main(int argumentCount, char **arguments)
{
    const auto [left, right] = readOperandFiles(argumentCount, arguments);
    try {
        const std::string product
            = qorvevm::number::apply(qorvevm::number::Operator::Multiply, left, right);
        std::fwrite(product.data(), 1, product.size(), stdout);
        std::fputc('\n', stdout);
    } catch (const qorvevm::Failure &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
