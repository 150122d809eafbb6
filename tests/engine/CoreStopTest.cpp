// SPDX-License-Identifier: MIT
// Stopping the engine: what runs ends at its next step, what waits is dropped, a caller waiting
// behind the queue is let go with a failure, and every later call fails. And the work account
// that the queued statements share.
#include "Limits.h"
#include "Machine.h"
#include "Outcome.h"
#include "QueueWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

using enginetest::Outcome;

const std::string Stopped = "The engine has stopped and runs no more statements";

// million holds a million nines: each product of it with itself takes a good part of a second.
void addMillion(qorvevm::Machine &machine)
{
    machine.newReference("million");
    machine.evaluateMember("million", "set", "<" + std::string(1'000'000, '9') + ">", "");
}

// Queues this many products of a million digits: far more work than any test waits for.
void queueProducts(qorvevm::Machine &machine, int count)
{
    for (int index = 0; index < count; ++index)
        machine.invokeMember("million", "*", "million");
}

// Runs the call on another thread; the test stops the engine while it waits or runs.
std::future<Outcome> callElsewhere(std::function<std::string()> call)
{
    return std::async(std::launch::async, [call] { return enginetest::outcomeOf(call); });
}

// Lets the other thread get into its call. Only to make the case likely: the outcome checked
// is the same whether it got there or not.
void letItStart()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

struct CallCase {
    std::string name;
    friend void PrintTo(const CallCase &row, std::ostream *out) { *out << row.name; }
    std::function<std::string(qorvevm::Machine &)> call;
};

class AfterStop : public testing::TestWithParam<CallCase> { };

TEST_P(AfterStop, EveryCallFailsAndSaysWhy)
{
    qorvevm::Machine machine;
    machine.newReference("x");
    machine.stop();
    const Outcome actual = enginetest::outcomeOf([&] { return GetParam().call(machine); });
    EXPECT_TRUE(enginetest::matches(Outcome::failure(Stopped), actual));
}

INSTANTIATE_TEST_SUITE_P(Operations, AfterStop,
    testing::Values(CallCase { "new reference",
                        [](qorvevm::Machine &machine) {
                            machine.newReference("y");
                            return std::string();
                        } },
        CallCase { "get member",
            [](qorvevm::Machine &machine) { return machine.getMember("x", "value", ""); } },
        CallCase { "evaluate member",
            [](qorvevm::Machine &machine) {
                return machine.evaluateMember("<12>", "+", "<3>", "x");
            } },
        CallCase { "invoke member",
            [](qorvevm::Machine &machine) {
                machine.invokeMember("x", "set", "<1>");
                return std::string();
            } },
        CallCase { "evaluate string",
            [](qorvevm::Machine &machine) { return machine.evaluateString("", "1 + 1", ""); } },
        CallCase { "invoke string",
            [](qorvevm::Machine &machine) {
                machine.invokeString("", "x := 1");
                return std::string();
            } }),
    enginetest::nameOf<CallCase>);

TEST(Stop, StoppingTwiceIsHarmless)
{
    qorvevm::Machine machine;
    machine.stop();
    machine.stop();
    EXPECT_TRUE(enginetest::matches(Outcome::failure(Stopped),
        enginetest::outcomeOf([&] { return machine.getMember("Qorve", "failures", ""); })));
}

TEST(Stop, LetsGoACallWaitingBehindTheQueueWithAFailure)
{
    qorvevm::Machine machine;
    addMillion(machine);
    queueProducts(machine, 20);
    std::future<Outcome> waiting
        = callElsewhere([&] { return machine.getMember("million", "length", ""); });
    letItStart();
    machine.stop();
    EXPECT_TRUE(enginetest::matches(Outcome::failure("stopped"), waiting.get()));
}

TEST(Stop, EndsARunningProgramAtItsNextStep)
{
    qorvevm::Machine machine;
    addMillion(machine);
    std::future<Outcome> running = callElsewhere([&] {
        return machine.evaluateString("", "million * million; million * million; <ended>", "");
    });
    letItStart();
    machine.stop();
    EXPECT_TRUE(enginetest::matches(Outcome::failure("stopped"), running.get()));
}

// The queue full to its bound behind a running statement: destroying it runs none of them, lets
// go of all of them, and has ended the worker when it returns. (A machine's destruction is its
// stop, tested above, then this.)
TEST(Stop, DestroyingWithAFullQueueRunsNoneOfItAndEndsTheWorker)
{
    EXPECT_TRUE(
        enginetest::destroyingABusyQueueLeavesNothing(qorvevm::limits::MaximumPendingStatements));
}

// The queued statements share a small account here: what a product of a million digits and a
// few joins of x cost.
class QueuedWork : public testing::Test {
protected:
    static constexpr std::size_t Account = 420'000'000;
    static constexpr int Joins = 40;

    QueuedWork()
        : machine(Account)
    {
        addMillion(machine);
        machine.newReference("x");
        machine.newReference("y");
        machine.evaluateMember("x", "set", "<" + std::string(8 * 1024 * 1024, 'a') + ">", "");
    }

    std::string qorve(const char *member) { return machine.getMember("Qorve", member, ""); }

    qorvevm::Machine machine;
};

TEST_F(QueuedWork, StatementsPastTheAccountFailAndAreCounted)
{
    // The product keeps the queue busy while the joins are queued behind it.
    queueProducts(machine, 1);
    for (int index = 0; index < Joins; ++index)
        machine.invokeString("", "y := x & x");
    const int failures = std::stoi(qorve("failures").substr(1));
    EXPECT_GT(failures, 0) << "every join fitted in the account";
    EXPECT_LT(failures, Joins) << "no join fitted in the account";
    EXPECT_EQ(qorve("lasterror"),
        "<The statement was not run to its end: the statements queued since the engine was last "
        "idle have done as much work as the queue allows>");
}

TEST_F(QueuedWork, AnIdleQueueStartsAFreshAccount)
{
    queueProducts(machine, 1);
    for (int index = 0; index < Joins; ++index)
        machine.invokeString("", "y := x & x");
    const std::string failures = qorve("failures"); // waits until the queue is idle
    machine.evaluateMember("y", "set", "<>", "");
    machine.invokeString("", "y := x");
    EXPECT_EQ(machine.getMember("y", "length", ""), "<8388608>");
    EXPECT_EQ(qorve("failures"), failures);
}

} // namespace
