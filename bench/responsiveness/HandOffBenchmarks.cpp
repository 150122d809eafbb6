// SPDX-License-Identifier: MIT
// What the call thread costs a short call: the calculator's 12 + 3 through the plugin from the
// window's thread of a GUI application (handed to the call thread and waited for), beside the
// same call made directly from a thread that serves no window.
#include "Engine.h"
#include "QorveVMClassId.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "handoff_benchmarks";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication instance(argc, argv);
    return instance;
}

void calculate(benchmark::State &state, foundations::Engine &engine)
{
    const QString resultName = QStringLiteral("QorveCalculatorResult");
    const QString object = QStringLiteral("<12>");
    const QString member = QStringLiteral("<+>");
    const QString params = QStringLiteral("<3>");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.EvaluateMember(object, member, params, resultName));
    state.counters["calls/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

foundations::Engine calculatorEngine()
{
    application();
    foundations::Engine engine = foundations::Engine::create(foundations::QorveVMClassId);
    engine.NewReference(QStringLiteral("QorveCalculatorResult"));
    return engine;
}

void calculationHandedToTheCallThread(benchmark::State &state)
{
    foundations::Engine engine = calculatorEngine();
    calculate(state, engine);
}
BENCHMARK(calculationHandedToTheCallThread)->UseRealTime();

void calculationFromAThreadWithoutWindows(benchmark::State &state)
{
    foundations::Engine engine = calculatorEngine();
    std::thread caller([&] { calculate(state, engine); });
    caller.join();
}
BENCHMARK(calculationFromAThreadWithoutWindows)->UseRealTime();

} // namespace
