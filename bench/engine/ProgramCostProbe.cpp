// SPDX-License-Identifier: MIT
// One long program through the plugin, in a fresh process: "x:=x+1;" 100,000 times as one
// EvaluateString. Prints the time and the rise in peak resident memory per statement (goals:
// 400 ns and 150 bytes); program_cost.sh runs it several times for the median and spread.
#include "PluginBeside.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Statements = 100'000;

// Resident and peak resident kilobytes, as the kernel counts them.
long statusKilobytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Lets the peak start again from what is resident now.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

int main()
{
    const std::unique_ptr<foundations::QorveVMInterface> instance = bench::pluginInstance();
    if (!instance) {
        std::fprintf(stderr, "no plugin beside the program\n");
        return 1;
    }
    QString program;
    program.reserve(7 * Statements);
    for (int index = 0; index < Statements; ++index)
        program += QStringLiteral("x:=x+1;");
    foundations::Reply reply;
    instance->NewReference(QStringLiteral("x"), reply);
    instance->EvaluateString(QStringLiteral("x"), QStringLiteral("this := 0"), QString(), reply);
    // A short program first, so that what every call allocates is already resident.
    instance->EvaluateString(QString(), QStringLiteral("x:=x+1;x:=x+1;"), QString(), reply);
    resetPeak();
    const long residentBefore = statusKilobytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const auto status = instance->EvaluateString(QString(), program, QString(), reply);
    const auto end = std::chrono::steady_clock::now();
    const long peak = statusKilobytes("VmHWM");
    instance->GetMember(QStringLiteral("x"), QStringLiteral("value"), QString(), reply);
    if (status < 0 || reply.answer != QStringLiteral("<100002>")) {
        std::fprintf(stderr, "unexpected: %s\n", qPrintable(reply.answer + reply.message));
        return 1;
    }
    const double nanoseconds = std::chrono::duration<double, std::nano>(end - start).count();
    std::printf("%.0f ns %.0f bytes\n", nanoseconds / Statements,
        1024.0 * double(peak - residentBefore) / Statements);
    return 0;
}
