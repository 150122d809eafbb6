// SPDX-License-Identifier: MIT
// Times number member calls through the plugin beside this program, texts in and text out, on
// two operands read from files: bench/numbers/compare_decimal.sh sets these figures beside
// Python's decimal module on the same texts. Prints "op milliseconds" per operator, the median
// of the runs; nothing else is measured here.
#include "OperandFiles.h"
#include "PluginBeside.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

QString literalFrom(const char *path)
{
    return QStringLiteral("<") + QString::fromLatin1(readOperandFile(path)) + QStringLiteral(">");
}

double medianMilliseconds(foundations::QorveVMInterface &engine, const QString &left,
    const QString &member, const QString &right, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        foundations::Reply reply;
        const auto start = std::chrono::steady_clock::now();
        const foundations::Status status
            = engine.EvaluateMember(left, member, right, QString(), reply);
        const auto end = std::chrono::steady_clock::now();
        if (status < 0) {
            std::cerr << reply.message.toStdString() << '\n';
            std::exit(1);
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argumentCount, char **arguments)
{
    if (argumentCount < 5) {
        std::cerr << "usage: " << arguments[0] << " RUNS LEFT-FILE RIGHT-FILE OPERATOR...\n";
        return 2;
    }
    const std::unique_ptr<foundations::QorveVMInterface> engine = bench::pluginInstance();
    if (!engine) {
        std::cerr << "no engine plugin beside " << arguments[0] << '\n';
        return 2;
    }
    const int runs = std::max(1, std::atoi(arguments[1]));
    const QString left = literalFrom(arguments[2]);
    const QString right = literalFrom(arguments[3]);
    for (int index = 4; index < argumentCount; ++index) {
        const QString member = QString::fromLatin1(arguments[index]);
        std::printf(
            "%s %.4f\n", arguments[index], medianMilliseconds(*engine, left, member, right, runs));
    }
    return 0;
}
