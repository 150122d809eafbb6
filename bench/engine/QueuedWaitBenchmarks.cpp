// SPDX-License-Identifier: MIT
// How long a synchronous call waits behind ten thousand heavy queued statements (goal: never
// more than 22 s, the queued-work account's twenty seconds and one statement), and what a
// statement that the account refuses costs (goal: under 50 µs, whatever its operands' sizes).
// The wait is timed from the call to its return; "ran" counts the statements that ended well.
#include "Machine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Queued = 10'000;

std::string randomDigits(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string digits(count, '0');
    for (char &digit : digits)
        digit = static_cast<char>('0' + random() % 10);
    digits.front() = '3';
    return digits;
}

void setValue(qorvevm::Machine &machine, const std::string &name, const std::string &value)
{
    machine.newReference(name);
    machine.evaluateMember(name, "set", "<" + value + ">", "");
}

struct Statement {
    std::string object;
    std::string member; // empty: params is a program
    std::string params;
};

// Ten thousand statements queued in turn from those given, then one synchronous call timed.
void waitBehind(benchmark::State &state, const std::vector<Statement> &statements,
    std::size_t account = qorvevm::limits::MaximumQueuedWorkUnits)
{
    for (auto _ : state) {
        state.PauseTiming();
        qorvevm::Machine machine(account);
        setValue(machine, "y", randomDigits(1'000'000, 1));
        setValue(machine, "a", randomDigits(2'000'000, 2));
        setValue(machine, "huge", randomDigits(16 * 1024 * 1024, 3));
        setValue(machine, "far", "1e1000000");
        // Two million digits just below far: their difference goes through binary.
        setValue(machine, "below", "9" + randomDigits(1'999'999, 4) + "e-1000000");
        setValue(machine, "text", std::string(16 * 1024 * 1024, 'q'));
        state.ResumeTiming();
        for (int index = 0; index < Queued; ++index) {
            const Statement &next = statements[static_cast<std::size_t>(index) % statements.size()];
            if (next.member.empty())
                machine.invokeString(next.object, next.params);
            else
                machine.invokeMember(next.object, next.member, next.params);
        }
        const Clock::time_point start = Clock::now();
        const std::string failures = machine.getMember("Qorve", "failures", "");
        const double waited = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(waited);
        const double failed = std::stod(failures.substr(1, failures.size() - 2));
        state.counters["ran"] = Queued - failed;
        state.counters["us per statement"] = 1e6 * waited / Queued;
        state.SetLabel(machine.getMember("Qorve", "lasterror", "").substr(0, 60));
    }
}

void behindProducts(benchmark::State &state)
{
    waitBehind(state, { { "y", "*", "y" } });
}

void behindProductsOfHugeTexts(benchmark::State &state)
{
    waitBehind(state, { { "huge", "*", "huge" } });
}

void behindQuotients(benchmark::State &state)
{
    waitBehind(state, { { "a", "/", "y" } });
}

// Products, sums at the exponent bound, a 16 MiB upper, powers and roots, as programs.
const std::vector<Statement> HeavyPrograms = {
    { "", "", "y * y" },
    { "", "", "far + 1" },
    { "", "", "text.upper" },
    { "", "", "huge * huge" },
    { "", "", "y ^ 2" },
    { "", "", "huge.sqrt" },
};

void behindPrograms(benchmark::State &state)
{
    waitBehind(state, HeavyPrograms);
}

// Sums of terms further apart than the digit bound, the slowest sums there are.
void behindSumsThroughBinary(benchmark::State &state)
{
    waitBehind(state, { { "", "", "far - below" } });
}

// An account too small for any of them: every statement is refused, so the wait over the count
// is what one refusal costs.
constexpr std::size_t TinyAccount = 10'000;

void refusedProducts(benchmark::State &state)
{
    waitBehind(
        state, { { "y", "*", "y" }, { "huge", "*", "huge" }, { "a", "/", "y" } }, TinyAccount);
}

void refusedPrograms(benchmark::State &state)
{
    waitBehind(state, HeavyPrograms, TinyAccount);
}

BENCHMARK(behindProducts)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(behindProductsOfHugeTexts)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(behindQuotients)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(behindPrograms)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(behindSumsThroughBinary)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(refusedProducts)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(refusedPrograms)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
