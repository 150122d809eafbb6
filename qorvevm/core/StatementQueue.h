// SPDX-License-Identifier: MIT
// The asynchronous statements: a queue run in order by one worker thread, within the bounds
// on pending statements. It knows nothing of what a statement does.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qorvevm {

class StatementQueue {
public:
    StatementQueue();
    // Stops, lets the running statement end and joins the worker.
    ~StatementQueue();

    StatementQueue(const StatementQueue &) = delete;
    StatementQueue &operator=(const StatementQueue &) = delete;

    // Queues the statement, which holds about this many bytes; a Failure when the queue is full
    // or stopped.
    void push(std::function<void()> statement, std::size_t bytes);

    // Returns once every statement pushed before the call has ended, or once the queue stops.
    void waitUntilIdle();

    // From any thread, any number of times: drops the waiting statements unrun, wakes every
    // waiter and refuses later pushes. The running statement is its owner's to end.
    void stop() noexcept;

    // Statements pushed and not yet started.
    std::size_t waiting() const;

private:
    struct Queued {
        std::function<void()> statement;
        std::size_t bytes;
    };

    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_pushed;
    std::condition_variable m_ended;
    std::deque<Queued> m_statements;
    std::size_t m_bytes = 0;
    // Changed under the mutex; atomic so that a caller can see the queue idle without taking it.
    std::atomic<std::uint64_t> m_pushedCount = 0;
    std::atomic<std::uint64_t> m_endedCount = 0;
    bool m_stopping = false;
    std::thread m_worker; // last: it starts once everything above exists
};

} // namespace qorvevm
