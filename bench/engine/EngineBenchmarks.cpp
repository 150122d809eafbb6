// SPDX-License-Identifier: MIT
// The calculator's small calculation, 12 + 3 into QorveCalculatorResult, in calls per second:
// through the plugin found by class identity, through its interface alone, and through the core
// alone. The goal is at least 500,000 calls per second on one core through the plugin.
#include "Engine.h"
#include "Machine.h"
#include "PluginBeside.h"
#include "QorveVMClassId.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

void calculationThroughThePlugin(benchmark::State &state)
{
    bench::ensureApplication();
    foundations::Engine engine = foundations::Engine::create(foundations::QorveVMClassId);
    const QString resultName = QStringLiteral("QorveCalculatorResult");
    engine.NewReference(resultName);
    const QString object = QStringLiteral("<12>");
    const QString member = QStringLiteral("<+>");
    const QString params = QStringLiteral("<3>");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.EvaluateMember(object, member, params, resultName));
    state.counters["calls/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(calculationThroughThePlugin);

// The same through the plugin's interface itself, without the programs' client around it.
void calculationThroughThePluginInterface(benchmark::State &state)
{
    const std::unique_ptr<foundations::QorveVMInterface> instance = bench::pluginInstance();
    if (!instance) {
        state.SkipWithError("no plugin beside the program");
        return;
    }
    const QString resultName = QStringLiteral("QorveCalculatorResult");
    foundations::Reply created;
    instance->NewReference(resultName, created);
    const QString object = QStringLiteral("<12>");
    const QString member = QStringLiteral("<+>");
    const QString params = QStringLiteral("<3>");
    for (auto _ : state) {
        foundations::Reply reply;
        benchmark::DoNotOptimize(
            instance->EvaluateMember(object, member, params, resultName, reply));
        benchmark::DoNotOptimize(reply.answer);
    }
    state.counters["calls/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(calculationThroughThePluginInterface);

void calculationThroughTheCore(benchmark::State &state)
{
    qorvevm::Machine machine;
    machine.newReference("QorveCalculatorResult");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            machine.evaluateMember("<12>", "<+>", "<3>", "QorveCalculatorResult"));
    state.counters["calls/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(calculationThroughTheCore);

// A short program, for comparison with the member path.
void smallProgramThroughTheCore(benchmark::State &state)
{
    qorvevm::Machine machine;
    machine.newReference("x");
    for (auto _ : state)
        benchmark::DoNotOptimize(machine.evaluateString("", "x := 12 + 3; x & <!>", ""));
    state.counters["calls/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(smallProgramThroughTheCore);

// Random digits with a non-zero lead, as a literal.
QString digitLiteral(qsizetype digits, quint32 seed)
{
    QRandomGenerator random(seed);
    QString text(digits + 2, QLatin1Char('0'));
    text[0] = QLatin1Char('<');
    for (qsizetype i = 1; i <= digits; ++i)
        text[i] = QLatin1Char(char('0' + random.bounded(i == 1 ? 1 : 0, 10)));
    text[digits + 1] = QLatin1Char('>');
    return text;
}

// Two n-digit integers multiplied end to end through the plugin: literals in, literal out,
// with the texts converted both ways as the programs would have them.
void multiplicationThroughThePlugin(benchmark::State &state)
{
    bench::ensureApplication();
    foundations::Engine engine = foundations::Engine::create(foundations::QorveVMClassId);
    const QString left = digitLiteral(state.range(0), 1);
    const QString right = digitLiteral(state.range(0), 2);
    const QString member = QStringLiteral("<*>");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.EvaluateMember(left, member, right, QString()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(multiplicationThroughThePlugin)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
