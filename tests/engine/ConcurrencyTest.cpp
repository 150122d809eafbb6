// SPDX-License-Identifier: MIT
// The worker thread under load: thousands of invoked statements interleaved with synchronous
// reads, from two client threads at once. Every read must see all the invocations made before
// it, nothing may be lost, and destroying a busy engine runs nothing more and ends its worker.
// A stop from a third thread ends every client's calls.
#include "Failure.h"
#include "Machine.h"
#include "QueueWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr int Rounds = 20000;

// One client: its own counter and log, changed by invocations, read back synchronously.
void runClient(qorvevm::Machine &machine, const std::string &counter, std::string &problem)
{
    for (int round = 1; round <= Rounds && problem.empty(); ++round) {
        if (round % 2 == 0)
            machine.invokeString(
                counter, "this := this + 1; this.last := " + std::to_string(round));
        else
            machine.invokeMember(counter, "set", "<" + std::to_string(round) + ">");
        if (round % 7 != 0)
            continue;
        const std::string expected = "<" + std::to_string(round) + ">";
        const std::string value = machine.getMember(counter, "value", "");
        if (value != expected)
            problem = counter + " after round " + std::to_string(round) + " read " + value
                + " instead of " + expected;
    }
}

TEST(EngineConcurrency, SynchronousReadsSeeEveryEarlierInvocation)
{
    qorvevm::Machine machine;
    machine.newReference("first");
    machine.newReference("second");
    machine.evaluateMember("first", "last", "<0>", "");
    machine.evaluateMember("second", "last", "<0>", "");
    std::string firstProblem;
    std::string secondProblem;
    std::thread other([&] { runClient(machine, "second", secondProblem); });
    runClient(machine, "first", firstProblem);
    other.join();
    EXPECT_EQ(firstProblem, "");
    EXPECT_EQ(secondProblem, "");
    const std::string last = "<" + std::to_string(Rounds) + ">";
    EXPECT_EQ(machine.getMember("first", "value", ""), last);
    EXPECT_EQ(machine.getMember("second", "last", ""), last);
    EXPECT_EQ(machine.getMember("Qorve", "failures", ""), "<0>");
    EXPECT_EQ(machine.getMember("Qorve", "pending", ""), "<0>");
}

TEST(EngineConcurrency, EveryInvokedStatementRunsExactlyOnce)
{
    qorvevm::Machine machine;
    machine.newReference("count");
    machine.evaluateMember("count", "set", "<0>", "");
    // a read every thousand invocations keeps the queue below its bound of 10,000
    for (int round = 1; round <= Rounds; ++round) {
        machine.invokeString("", "count := count + 1");
        if (round % 1000 == 0) {
            ASSERT_EQ(machine.evaluateString("", "count", ""), "<" + std::to_string(round) + ">");
        }
    }
}

// Calls until the engine refuses one, and answers the refusal's message.
std::string callUntilRefused(qorvevm::Machine &machine, const std::string &counter)
{
    try {
        for (;;) {
            machine.invokeString(counter, "this := this + 1");
            machine.evaluateString(counter, "this * 2", "");
        }
    } catch (const qorvevm::Failure &failure) {
        return failure.message();
    }
}

TEST(EngineConcurrency, StopFromAnotherThreadEndsEveryClientsCalls)
{
    qorvevm::Machine machine;
    machine.newReference("first");
    machine.newReference("second");
    machine.evaluateMember("first", "set", "<0>", "");
    machine.evaluateMember("second", "set", "<0>", "");
    std::string firstRefusal;
    std::string secondRefusal;
    std::thread first([&] { firstRefusal = callUntilRefused(machine, "first"); });
    std::thread second([&] { secondRefusal = callUntilRefused(machine, "second"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // both are calling by then
    machine.stop();
    first.join();
    second.join();
    EXPECT_NE(firstRefusal.find("stopped"), std::string::npos) << firstRefusal;
    EXPECT_NE(secondRefusal.find("stopped"), std::string::npos) << secondRefusal;
}

// The worker is inside a statement and thousands wait behind it when the engine goes (under
// ThreadSanitizer in CI): none of those runs, none is left held, and the worker has ended by
// the time destruction returns.
TEST(EngineConcurrency, DestroyingABusyEngineStopsItsWork)
{
    EXPECT_TRUE(enginetest::destroyingABusyQueueLeavesNothing(5000));
}

} // namespace
