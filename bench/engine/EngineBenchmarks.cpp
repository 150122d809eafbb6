// The calculator's small calculation, 12 + 3 into QorveCalculatorResult, in calls per second:
// through the plugin found by class identity, and through the core alone. The goal is at least
// 500,000 calls per second on one core through the plugin.
#include "Engine.h"
#include "Machine.h"
#include "QorveVMClassId.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The plugin is found beside the program, which needs the application object.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "engine_benchmarks";
    static char *argv[] = { name, nullptr };
    static QCoreApplication instance(argc, argv);
    return instance;
}

void calculationThroughThePlugin(benchmark::State &state)
{
    application();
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

} // namespace
