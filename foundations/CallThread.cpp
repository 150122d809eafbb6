// SPDX-License-Identifier: MIT
#include "CallThread.h"

#include <cassert>
#include <utility>

namespace foundations {

// One worker loops in run, sleeping on m_changed until start hands it a call or the destructor
// sets m_ending; m_mutex guards all the shared state.
CallThread::CallThread()
    : m_thread([this] { run(); })
{
}

CallThread::~CallThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CallThread::start(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_mutex);
        // A second call would overwrite the first, whose caller then waits for ever.
        assert(!m_busy && "CallThread::start: the call before has not returned");
        m_call = std::move(call);
        // Set here rather than by the worker, so a waitFor straight after start cannot take the
        // call for finished.
        m_busy = true;
    }
    m_changed.notify_all();
}

bool CallThread::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return !m_busy; });
}

bool CallThread::hasReturned() const
{
    const std::lock_guard lock(m_mutex);
    return !m_busy;
}

void CallThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || m_call; });
        // Testing m_call, not m_ending, lets a call handed over just before destruction still run.
        if (!m_call)
            return;
        const std::function<void()> call = std::exchange(m_call, nullptr);
        // Unlocked during the call, so hasReturned and waitFor can look meanwhile.
        lock.unlock();
        call();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace foundations
