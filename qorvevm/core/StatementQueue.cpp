// SPDX-License-Identifier: MIT
// The worker thread and its queue.
#include "StatementQueue.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"

#include <string>

namespace qorvevm {

StatementQueue::StatementQueue()
    : m_worker([this] { work(); })
{
}

StatementQueue::~StatementQueue()
{
    stop();
    m_worker.join();
}

void StatementQueue::stop() noexcept
{
    std::deque<Queued> dropped;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_endedCount += m_statements.size();
        dropped.swap(m_statements);
        m_bytes = 0;
    }
    m_pushed.notify_all();
    m_ended.notify_all();
    // dropped is freed here, outside the lock: up to 64 MiB of statements
}

void StatementQueue::push(std::function<void()> statement, std::size_t bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            throw Failure(failures::notQueuedStopped());
        if (m_statements.size() >= limits::MaximumPendingStatements)
            throw Failure(failures::pendingStatements());
        if (m_bytes + bytes > limits::MaximumPendingBytes)
            throw Failure(failures::pendingBytes());
        m_statements.push_back(Queued { std::move(statement), bytes });
        m_bytes += bytes;
        ++m_pushedCount;
    }
    m_pushed.notify_one();
}

void StatementQueue::waitUntilIdle()
{
    // Everything pushed has ended: the common case takes no lock.
    if (m_endedCount.load() == m_pushedCount.load())
        return;
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_pushedCount;
    m_ended.wait(lock, [&] { return m_stopping || m_endedCount >= target; });
}

std::size_t StatementQueue::waiting() const
{
    const std::lock_guard lock(m_mutex);
    return m_statements.size();
}

void StatementQueue::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_pushed.wait(lock, [&] { return m_stopping || !m_statements.empty(); });
        if (m_stopping)
            return;
        Queued next = std::move(m_statements.front());
        m_statements.pop_front();
        m_bytes -= next.bytes;
        lock.unlock();
        // The statement reports its own failures; the queue only has to stay alive.
        try {
            next.statement();
        } catch (...) {
        }
        next.statement = nullptr;
        lock.lock();
        ++m_endedCount;
        m_ended.notify_all();
    }
}

} // namespace qorvevm
