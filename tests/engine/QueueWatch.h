// SPDX-License-Identifier: MIT
// What a test can still see of the engine's statement queue once it has been destroyed: whether
// any statement queued behind the running one ran, whether any statement is still held, and
// whether the worker thread has ended. It times nothing.
#pragma once

#include "StatementQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace enginetest {

// A thread-local's destructor runs as its thread ends, before a join on it returns.
struct ThreadEndMark {
    std::atomic<bool> *ended = nullptr;
    ~ThreadEndMark()
    {
        if (ended)
            ended->store(true);
    }
};
inline thread_local ThreadEndMark workerMark;

class QueueWatch {
public:
    // Runs on the worker until the queue has dropped what waits behind it, which only stopping
    // the queue does; it marks its thread, so that the end of that thread is seen.
    std::function<void()> running(qorvevm::StatementQueue &queue)
    {
        return [this, &queue, held = m_held] {
            workerMark.ended = &m_workerEnded;
            m_started.set_value();
            while (!m_released.load() || queue.waiting() != 0)
                std::this_thread::yield();
        };
    }

    // Counts itself should it ever run.
    std::function<void()> behind()
    {
        return [this, held = m_held] { ++m_ranBehind; };
    }

    // Returns once the running statement is on the worker, off the queue: what comes after it
    // can fill the queue to its bound.
    void waitUntilRunning() { m_started.get_future().wait(); }
    // Once everything is queued: the running statement may end when the rest are dropped.
    void release() { m_released.store(true); }

    int ranBehind() const { return m_ranBehind.load(); }
    // The statements, run or dropped, that the queue has not let go of.
    long stillHeld() const { return m_held.use_count() - 1; }
    bool workerEnded() const { return m_workerEnded.load(); }

private:
    std::shared_ptr<int> m_held = std::make_shared<int>(0); // one copy in each statement
    std::promise<void> m_started;
    std::atomic<bool> m_released = false;
    std::atomic<int> m_ranBehind = 0;
    std::atomic<bool> m_workerEnded = false;
};

// Destroys a queue while its worker is inside a statement and this many wait behind it: none of
// those may run, none may be left held, and the worker must have ended when destruction returns.
inline testing::AssertionResult destroyingABusyQueueLeavesNothing(std::size_t waiting)
{
    QueueWatch watch;
    auto queue = std::make_unique<qorvevm::StatementQueue>();
    queue->push(watch.running(*queue), 1);
    watch.waitUntilRunning();
    for (std::size_t count = 0; count < waiting; ++count)
        queue->push(watch.behind(), 1);
    watch.release();
    queue.reset();
    if (watch.ranBehind() != 0)
        return testing::AssertionFailure()
            << watch.ranBehind() << " statements queued behind the running one ran";
    if (watch.stillHeld() != 0)
        return testing::AssertionFailure() << watch.stillHeld() << " statements are still held";
    if (!watch.workerEnded())
        return testing::AssertionFailure() << "the worker thread outlived the queue";
    return testing::AssertionSuccess();
}

} // namespace enginetest
