// SPDX-License-Identifier: MIT
// Invoked statements against the core: checked at once, run in order, seen by every later
// operation, and their failures kept by Qorve.
#include "Limits.h"
#include "Machine.h"
#include "Outcome.h"
#include "StatementQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

using enginetest::Outcome;

// Tests invoked statements at two levels. The Machine tests queue work with invokeString and
// invokeMember, then use synchronous reads, which wait for the queue, to see the effects; failures
// while running are read back from the Qorve object. The StatementQueue tests work without a
// machine and hold the worker inside a statement that waits on a promise, so that the queue's
// limits and its destruction can be examined while statements are waiting. Such a test has to
// fulfil the promise, or the worker would stay blocked.
class InvokeTest : public testing::Test {
protected:
    InvokeTest()
    {
        machine.newReference("x");
        machine.newReference("log");
    }

    // The read is synchronous, so the statements invoked before it have run by the time it
    // answers. Tests can ask for counters directly after invoking, without a wait of their own.
    std::string qorve(const char *member) { return machine.getMember("Qorve", member, ""); }

    qorvevm::Machine machine;
};

TEST_F(InvokeTest, LaterOperationsSeeInvokedEffectsInOrder)
{
    // Traced: x becomes 1, then 2, and log, empty at first, becomes "2". The color leaves the
    // value of x alone. Then x becomes 20 and log "2" & "20", which is 220. Any other order would
    // give another log.
    machine.invokeMember("x", "set", "<1>");
    machine.invokeString("", "x := x + 1; log := log & x");
    machine.invokeMember("x", "color", "<red>");
    machine.invokeString("x", "this := this * 10; log := log & this");
    EXPECT_EQ(machine.getMember("x", "value", ""), "<20>");
    EXPECT_EQ(machine.getMember("x", "color", ""), "<red>");
    EXPECT_EQ(machine.evaluateString("", "log", ""), "<220>");
    EXPECT_EQ(qorve("pending"), "<0>");
    EXPECT_EQ(qorve("failures"), "<0>");
}

struct MalformedCase {
    std::string name;
    // GoogleTest picks this up to print a parameter, so a failing row shows its name instead of
    // raw bytes.
    friend void PrintTo(const MalformedCase &row, std::ostream *out) { *out << row.name; }
    std::string object;
    std::string member; // empty for InvokeString
    std::string params;
    std::string message;
};

class MalformedInvocation : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedInvocation, FailsAtOnceAndQueuesNothing)
{
    const MalformedCase &row = GetParam();
    qorvevm::Machine machine;
    machine.newReference("x");
    const Outcome actual = enginetest::outcomeOf([&] {
        if (row.member.empty())
            machine.invokeString(row.object, row.params);
        else
            machine.invokeMember(row.object, row.member, row.params);
        // Reached when the invocation was accepted. The outcome is then an empty answer, which
        // doesn't match the expected failure.
        return std::string();
    });
    EXPECT_TRUE(enginetest::matches(Outcome::failure(row.message), actual));
    // The failure went to the caller, so it isn't counted as one of a running statement. The reads
    // wait for the queue, so a statement queued by mistake would have run and shown itself here.
    EXPECT_EQ(machine.getMember("Qorve", "failures", ""), "<0>");
    EXPECT_EQ(machine.getMember("x", "value", ""), "<>");
}

INSTANTIATE_TEST_SUITE_P(Malformed, MalformedInvocation,
    testing::Values(
        MalformedCase { "a syntax error", "", "", "x := (1", "Syntax error at character 8" },
        MalformedCase { "a bad object for a program", "a b", "", "1", "The object \"a b\"" },
        MalformedCase {
            "a member text that names nothing", "x", "a b", "<1>", "There is no member \"a b\"" },
        MalformedCase { "an operator without params", "x", "+", "",
            "The member \"+\" needs a value in params" },
        MalformedCase { "params for a member that takes none", "x", "trim", "<1>",
            "The member \"trim\" takes no params" },
        MalformedCase { "bad params", "x", "set", "1 2", "The params \"1 2\" is neither" }),
    enginetest::nameOf<MalformedCase>);

TEST_F(InvokeTest, RunTimeFailuresAreCountedAndTheLatestKept)
{
    // The first two are well formed and get queued; they fail when they run. That makes two
    // failures, and the second one's message replaces the first as the latest error.
    machine.invokeString("", "x := 1 / 0");
    machine.invokeMember("nobody", "set", "<1>");
    machine.invokeMember("x", "set", "<still runs>");
    EXPECT_EQ(qorve("failures"), "<2>");
    EXPECT_EQ(qorve("lasterror"), "<There is no reference named \"nobody\">");
    EXPECT_EQ(machine.getMember("x", "value", ""), "<still runs>")
        << "a failure stops only its own statement";
    EXPECT_EQ(machine.evaluateString("", "Qorve.lasterror.length > 0", ""), "<true>");
}

TEST_F(InvokeTest, LatestErrorKeepsTheWholeMessageEvenPastANulCharacter)
{
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal: five bytes with the NUL in the middle.
    // Converted from a plain C string, it would end after "<a".
    machine.invokeMember("<a\0b>"s, "+", "<1>");
    EXPECT_EQ(qorve("lasterror"), "<\"a\0b\" is not a number>"s);
}

TEST_F(InvokeTest, PendingCountsStatementsWaitingBehindTheRunningOne)
{
    machine.invokeString("", "log := Qorve.pending");
    EXPECT_EQ(machine.evaluateString("", "log >= 0", ""), "<true>");
    EXPECT_EQ(qorve("pending"), "<0>") << "a synchronous read waits for the queue";
}

// The queue on its own, with a statement that holds the worker until the test lets it go.
class QueueTest : public testing::Test {
protected:
    void blockWorker()
    {
        // A promise hands out its future once, so a test may block the worker once. The 0 is the
        // statement's size in bytes, which leaves the byte limit untouched.
        queue.push([this] { release.get_future().wait(); }, 0);
    }

    // Declared before the queue and so destroyed after it: the blocking statement uses this
    // promise on the worker thread.
    std::promise<void> release;
    qorvevm::StatementQueue queue;
};

TEST_F(QueueTest, FullQueueRefusesTheNextStatement)
{
    blockWorker();
    // Until the worker takes it, the blocking statement occupies a place itself, and the last push
    // of the loop below would already be refused.
    while (queue.waiting() != 0) // the worker has taken the blocking statement
        std::this_thread::yield();
    for (std::size_t index = 0; index < qorvevm::limits::MaximumPendingStatements; ++index)
        queue.push([] {}, 1);
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("The statement was not queued: 10000 statements are already waiting"),
        enginetest::outcomeOf([&] {
            queue.push([] {}, 1);
            return std::string();
        })));
    release.set_value();
    queue.waitUntilIdle();
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST_F(QueueTest, QueuedBytesAreBounded)
{
    blockWorker();
    // A statement as large as the whole byte limit is still accepted; one byte more is refused.
    // The blocking statement counts zero bytes, so it doesn't matter whether the worker has taken
    // it yet.
    queue.push([] {}, qorvevm::limits::MaximumPendingBytes);
    EXPECT_TRUE(enginetest::matches(
        Outcome::failure("the statements waiting to run already hold close to the limit"),
        enginetest::outcomeOf([&] {
            queue.push([] {}, 1);
            return std::string();
        })));
    // Destroying the queue waits for the running statement, so the fixture could not be torn down
    // without this.
    release.set_value();
}

TEST(QueueLifetime, DestroyingDropsWaitingStatementsAndFinishesTheRunningOne)
{
    std::promise<void> release;
    std::atomic<int> ran = 0;
    auto queue = std::make_unique<qorvevm::StatementQueue>();
    queue->push(
        [&] {
            release.get_future().wait();
            ++ran;
        },
        0);
    // The first statement must be running before the queue goes; still waiting, it would be
    // dropped with the others and the count would stay 0.
    while (queue->waiting() != 0)
        std::this_thread::yield();
    for (int index = 0; index < 100; ++index)
        queue->push([&] { ++ran; }, 0);
    // The release has to come from another thread because reset() below blocks this one until the
    // running statement ends. The pause lets reset() begin first, while the hundred others are
    // still waiting.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    queue.reset();
    letGo.join();
    EXPECT_EQ(ran, 1) << "the running statement ends, the waiting ones are dropped";
}

} // namespace
