// SPDX-License-Identifier: MIT
// Run from an install tree's bin folder: creates the engine as the programs do, by class
// identity through the default plugin folders, and prints its version.
#include "Engine.h"
#include "RuntimeError.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    try {
        foundations::Engine engine = foundations::createQorveVM();
        std::printf("%s\n", qPrintable(engine.Version()));
        engine.NewReference(QStringLiteral("QorveCalculatorResult"));
        std::printf("%s\n",
            qPrintable(engine.EvaluateMember(QStringLiteral("<12>"), QStringLiteral("<+>"),
                QStringLiteral("<3>"), QStringLiteral("QorveCalculatorResult"))));
        return 0;
    } catch (const foundations::RuntimeError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
