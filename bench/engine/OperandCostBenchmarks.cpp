// SPDX-License-Identifier: MIT
// What a comparison and a negation of two million-digit operands cost through the plugin, as a
// program and as a member call, beside one plain loop over one operand's digits timed in the same
// iteration. "ratio" is the call's time over the loop's (goals: 3 for comparisons, 4 for -a).
#include "PluginBeside.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Digits = 1'000'000;

// The fixed seed gives the same digits in every run, so figures stay comparable. The leading 7
// rules out a leading zero; count must be at least 1, since front() needs a character.
std::string randomDigits(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string digits(count, '0');
    for (char &digit : digits)
        digit = static_cast<char>('0' + random() % 10);
    digits.front() = '7';
    return digits;
}

// The yardstick: one look at each digit, stopping at anything else, as a reader of the text must.
std::size_t leadingDigits(std::string_view text)
{
    std::size_t count = 0;
    for (const char character : text) {
        if (character < '0' || character > '9')
            break;
        ++count;
    }
    return count;
}

struct Operands {
    std::string left = randomDigits(Digits, 1);
    // Built from left, so it must stay declared after it. The two differ only in the last digit,
    // so a comparison from the front has to pass 999,999 equal digits. Right is the larger unless
    // left ends in 9, and the "<true>" expected of a < b rests on that: check it when changing the
    // seed or Digits.
    std::string right = [this] {
        std::string alike = left;
        alike.back() = alike.back() == '9' ? '8' : '9'; // alike up to the last digit
        return alike;
    }();
};

const Operands &operands()
{
    static const Operands made;
    return made;
}

// Sets a and b in a new instance, or returns null without a plugin, which callers must check. This
// also makes the shared operands before any timing starts.
std::unique_ptr<foundations::QorveVMInterface> instanceWithOperands()
{
    std::unique_ptr<foundations::QorveVMInterface> instance = bench::pluginInstance();
    if (!instance)
        return nullptr;
    foundations::Reply reply;
    // Pointers, so that the million-digit strings are not copied into the array.
    const std::pair<QString, const std::string *> values[]
        = { { QStringLiteral("a"), &operands().left }, { QStringLiteral("b"), &operands().right } };
    for (const auto &[name, value] : values) {
        instance->NewReference(name, reply);
        instance->EvaluateMember(name, QStringLiteral("set"),
            QStringLiteral("<%1>").arg(QString::fromStdString(*value)), QString(), reply);
    }
    return instance;
}

double secondsOf(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Times the call and the yardstick in turn, so that both see the same machine.
template <typename Call> void sideBySide(benchmark::State &state, Call &&call)
{
    Clock::duration callTime {};
    Clock::duration loopTime {};
    for (auto _ : state) {
        const Clock::time_point loopStart = Clock::now();
        // Without DoNotOptimize the compiler could drop the loop, whose count nobody uses, and the
        // ratio would lose its base.
        benchmark::DoNotOptimize(leadingDigits(operands().left));
        // One reading both ends the loop's time and starts the call's.
        const Clock::time_point callStart = Clock::now();
        call();
        const Clock::time_point callEnd = Clock::now();
        loopTime += callStart - loopStart;
        callTime += callEnd - callStart;
        // Only the call counts as the benchmark's time; the loop shows up in the counters alone.
        state.SetIterationTime(secondsOf(callEnd - callStart));
    }
    // A ratio of totals over all iterations: 6 ms of calls beside 2 ms of loops gives 3.
    state.counters["ratio"] = secondsOf(callTime) / secondsOf(loopTime);
    state.counters["loop ms"] = 1000 * secondsOf(loopTime) / double(state.iterations());
}

void asProgram(benchmark::State &state, const QString &program, const QString &expected)
{
    const auto instance = instanceWithOperands();
    if (!instance) {
        state.SkipWithError("no plugin beside the program");
        return;
    }
    foundations::Reply reply;
    sideBySide(state, [&] { instance->EvaluateString(QString(), program, QString(), reply); });
    // Checked once after the timing, on the last iteration's reply. An empty expected skips the
    // check.
    if (!expected.isEmpty() && reply.answer != expected)
        state.SkipWithError(qPrintable("unexpected answer: " + reply.answer + reply.message));
}

void asMemberCall(benchmark::State &state, const QString &member, const QString &expected)
{
    const auto instance = instanceWithOperands();
    if (!instance) {
        state.SkipWithError("no plugin beside the program");
        return;
    }
    foundations::Reply reply;
    const QString left = QStringLiteral("a");
    const QString right = QStringLiteral("b");
    sideBySide(state, [&] { instance->EvaluateMember(left, member, right, QString(), reply); });
    // Unlike in asProgram, an empty expected is compared too.
    if (reply.answer != expected)
        state.SkipWithError(qPrintable("unexpected answer: " + reply.answer + reply.message));
}

void lessAsProgram(benchmark::State &state)
{
    asProgram(state, QStringLiteral("a < b"), QStringLiteral("<true>"));
}

void equalAsProgram(benchmark::State &state)
{
    asProgram(state, QStringLiteral("a == b"), QStringLiteral("<false>"));
}

void negationAsProgram(benchmark::State &state)
{
    // No expected answer is given, so this case is timed without its result being compared.
    asProgram(state, QStringLiteral("-a"), QString());
}

void lessAsMemberCall(benchmark::State &state)
{
    asMemberCall(state, QStringLiteral("<"), QStringLiteral("<true>"));
}

void equalAsMemberCall(benchmark::State &state)
{
    asMemberCall(state, QStringLiteral("=="), QStringLiteral("<false>"));
}

// UseManualTime makes the library take the times given to SetIterationTime; without it the
// yardstick loop would be counted as well.
BENCHMARK(lessAsProgram)->UseManualTime()->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(equalAsProgram)->UseManualTime()->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(negationAsProgram)->UseManualTime()->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(lessAsMemberCall)->UseManualTime()->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(equalAsMemberCall)->UseManualTime()->Repetitions(7)->Unit(benchmark::kMillisecond);

} // namespace
