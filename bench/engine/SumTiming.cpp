// SPDX-License-Identifier: MIT
// Times a + b and a - b through the plugin, texts in and out as the programs send them, for the
// two operand files given; bench/numbers/sums_beside_python.py runs it beside Python's decimal.
// Prints the median milliseconds of each over the repetitions: "add <ms> subtract <ms>".
#include "Engine.h"
#include "PluginBeside.h"
#include "QorveVMClassId.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QString literalFrom(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    return QLatin1Char('<') + QString::fromLatin1(file.readAll().trimmed()) + QLatin1Char('>');
}

double medianMilliseconds(foundations::Engine &engine, const QString &left, const QString &member,
    const QString &right, int repetitions)
{
    std::vector<double> times;
    for (int round = 0; round < repetitions; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const QString answer = engine.EvaluateMember(left, member, right, QString());
        const auto end = std::chrono::steady_clock::now();
        if (answer.size() < 3)
            std::exit(3);
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argumentCount, char **arguments)
{
    if (argumentCount != 4) {
        std::fprintf(stderr, "usage: %s LEFT-FILE RIGHT-FILE REPETITIONS\n", arguments[0]);
        return 2;
    }
    bench::ensureApplication();
    foundations::Engine engine = foundations::Engine::create(foundations::QorveVMClassId);
    const QString left = literalFrom(arguments[1]);
    const QString right = literalFrom(arguments[2]);
    const int repetitions = std::max(1, std::atoi(arguments[3]));
    const double add = medianMilliseconds(engine, left, QStringLiteral("<+>"), right, repetitions);
    const double subtract
        = medianMilliseconds(engine, left, QStringLiteral("<->"), right, repetitions);
    std::printf("add %.4f subtract %.4f\n", add, subtract);
    return 0;
}
