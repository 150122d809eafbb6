// SPDX-License-Identifier: MIT
// The thread that runs an engine's calls for a window, one at a time, so that the window's own
// thread can go on painting while a long one runs. Started once and reused; it ends with its
// owner, after the call in hand has returned.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace foundations {

class CallThread {
public:
    CallThread();
    ~CallThread();

    CallThread(const CallThread &) = delete;
    CallThread &operator=(const CallThread &) = delete;

    // Hands a call over; the one before it must have returned.
    void start(std::function<void()> call);

    // Whether the call handed over has returned, after waiting at most this long for it.
    bool waitFor(std::chrono::milliseconds timeout);
    bool hasReturned() const;

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_call;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread; // last: it starts once everything above exists
};

} // namespace foundations
