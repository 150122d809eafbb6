// SPDX-License-Identifier: MIT
// How soon the engine lets go: destroying it with ten thousand heavy statements waiting and a
// product of a million digits under way (goal: 0.75 s in all), stopping it through the plugin
// while a call waits behind the queue, and refusing a 200-million-character text (goal: 10 ms,
// nothing of its size allocated). Each repetition is one case; "max" is the slowest.
#include "Machine.h"
#include "PluginBeside.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sys/resource.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const std::string MillionNines = "<" + std::string(1'000'000, '9') + ">";
constexpr int Waiting = 10'000;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Somewhere inside the product under way, a different place in each repetition.
void letTheWorkerRun()
{
    static int repetition = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * (repetition++ % 8)));
}

double maximum(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

void destroyingWithProductsWaiting(benchmark::State &state)
{
    for (auto _ : state) {
        auto machine = std::make_unique<qorvevm::Machine>();
        machine->newReference("million");
        machine->evaluateMember("million", "set", MillionNines, "");
        for (int index = 0; index < Waiting; ++index)
            machine->invokeMember("million", "*", "million");
        letTheWorkerRun();
        const Clock::time_point start = Clock::now();
        machine.reset();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(destroyingWithProductsWaiting)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(8)
    ->ComputeStatistics("max", maximum)
    ->Unit(benchmark::kMillisecond);

// Programs of five products each: the running one stops between two of them.
void destroyingWithProgramsWaiting(benchmark::State &state)
{
    const std::string program = "million * million; million * million; million * million; "
                                "million * million; million * million";
    for (auto _ : state) {
        auto machine = std::make_unique<qorvevm::Machine>();
        machine->newReference("million");
        machine->evaluateMember("million", "set", MillionNines, "");
        for (int index = 0; index < Waiting; ++index)
            machine->invokeString("", program);
        letTheWorkerRun();
        const Clock::time_point start = Clock::now();
        machine.reset();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(destroyingWithProgramsWaiting)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(8)
    ->ComputeStatistics("max", maximum)
    ->Unit(benchmark::kMillisecond);

// As a window closing during a call: Stop from one thread while another waits behind the queue,
// then, once that call has returned, the instance destroyed. Timed from Stop to the end.
void stoppingWithACallWaiting(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<foundations::QorveVMInterface> instance = bench::pluginInstance();
        if (!instance) {
            state.SkipWithError("the plugin beside the program gave no instance");
            return;
        }
        foundations::Reply reply;
        const QString million = QStringLiteral("million");
        instance->NewReference(million, reply);
        instance->EvaluateMember(
            million, QStringLiteral("set"), QString::fromStdString(MillionNines), QString(), reply);
        for (int index = 0; index < Waiting; ++index)
            instance->InvokeMember(million, QStringLiteral("*"), million, reply);
        std::future<void> waiting = std::async(std::launch::async, [&] {
            foundations::Reply own;
            instance->GetMember(million, QStringLiteral("length"), QString(), own);
        });
        letTheWorkerRun();
        const Clock::time_point start = Clock::now();
        instance->Stop();
        waiting.wait();
        instance.reset();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(stoppingWithACallWaiting)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(8)
    ->ComputeStatistics("max", maximum)
    ->Unit(benchmark::kMillisecond);

double peakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A text far past the value bound as params: refused from its length, never converted. The
// peak memory beyond the text itself tells whether anything of its size was allocated.
void refusingAHugeText(benchmark::State &state)
{
    std::unique_ptr<foundations::QorveVMInterface> instance = bench::pluginInstance();
    if (!instance) {
        state.SkipWithError("the plugin beside the program gave no instance");
        return;
    }
    static const double peakWithoutText = peakResidentMegabytes();
    static const QString huge(200'000'000, QLatin1Char('7'));
    const double textMegabytes = static_cast<double>(huge.size()) * sizeof(QChar) / (1 << 20);
    const QString object = QStringLiteral("<1>");
    const QString member = QStringLiteral("<+>");
    foundations::Reply reply;
    for (auto _ : state)
        benchmark::DoNotOptimize(instance->EvaluateMember(object, member, huge, QString(), reply));
    state.counters["peak MB past the text"]
        = std::max(0.0, peakResidentMegabytes() - peakWithoutText - textMegabytes);
    state.SetLabel(reply.message.toStdString());
}
BENCHMARK(refusingAHugeText)->Unit(benchmark::kMicrosecond);

} // namespace
