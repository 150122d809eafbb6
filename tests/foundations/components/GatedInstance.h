// SPDX-License-Identifier: MIT
// An instance for the call tests whose calls can be held at a gate until the test opens it or
// the instance is stopped, and that tells which thread ran each call and which destroyed it.
#pragma once

#include "QorveVMInterface.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace testcomponents {

using foundations::Reply;
using foundations::Status;

// Shared by the test and the instance, which may run on another thread.
class Gate {
    // ahead of their use, for their deduced types
    template <typename Change> void change(Change &&what)
    {
        {
            const std::lock_guard lock(m_mutex);
            what();
        }
        m_changed.notify_all();
    }
    template <typename Read> auto read(Read &&what) const
    {
        const std::lock_guard lock(m_mutex);
        return what();
    }

public:
    // Calls wait at the gate until open() or Stop(); a call that waits longer than this is
    // let through as a failure, so a test that never opens the gate fails instead of hanging.
    static constexpr std::chrono::seconds LongestHold { 20 };

    void hold()
    {
        change([this] { m_holding = true; });
    }
    void open()
    {
        change([this] { m_holding = false; });
    }
    void failWith(const QString &message)
    {
        change([&] { m_failure = message; });
    }
    void stop()
    {
        change([this] { ++m_stops; });
    }
    void destroyed()
    {
        change([this] { m_destroyedOn = std::this_thread::get_id(); });
    }

    bool inCall() const
    {
        return read([this] { return m_inCall; });
    }
    int calls() const
    {
        return read([this] { return m_calls; });
    }
    int stops() const
    {
        return read([this] { return m_stops; });
    }
    std::set<std::thread::id> callThreads() const
    {
        return read([this] { return m_callThreads; });
    }
    std::thread::id destroyedOn() const
    {
        return read([this] { return m_destroyedOn; });
    }

    // One call through the gate: waits while it is held, then answers or fails.
    Status pass(const QString &answer, Reply &reply)
    {
        std::unique_lock lock(m_mutex);
        ++m_calls;
        m_callThreads.insert(std::this_thread::get_id());
        m_inCall = true;
        const bool let
            = m_changed.wait_for(lock, LongestHold, [this] { return !m_holding || m_stops > 0; });
        m_inCall = false;
        if (!let || m_stops > 0) {
            reply.message
                = let ? QStringLiteral("Stopped") : QStringLiteral("The gate stayed shut");
            return foundations::status::Failed;
        }
        if (!m_failure.isEmpty()) {
            reply.message = m_failure;
            return foundations::status::Failed;
        }
        reply.answer = answer;
        return foundations::status::Ok;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_inCall = false;
    int m_calls = 0;
    int m_stops = 0;
    QString m_failure;
    std::set<std::thread::id> m_callThreads;
    std::thread::id m_destroyedOn;
};

// Answers what EchoInstance would, through the gate.
class GatedInstance : public foundations::QorveVMInterface {
public:
    explicit GatedInstance(std::shared_ptr<Gate> gate)
        : m_gate(std::move(gate))
    {
    }
    ~GatedInstance() override { m_gate->destroyed(); }

    Status Version(Reply &reply) override { return m_gate->pass(QStringLiteral("gated 1"), reply); }
    Status NewReference(const QString &, Reply &reply) override { return m_gate->pass({}, reply); }
    Status GetMember(
        const QString &object, const QString &member, const QString &, Reply &reply) override
    {
        return m_gate->pass(object + member, reply);
    }
    Status EvaluateMember(const QString &object, const QString &member, const QString &params,
        const QString &, Reply &reply) override
    {
        return m_gate->pass(object + member + params, reply);
    }
    Status InvokeMember(const QString &, const QString &, const QString &, Reply &reply) override
    {
        return m_gate->pass({}, reply);
    }
    Status EvaluateString(
        const QString &object, const QString &params, const QString &, Reply &reply) override
    {
        return m_gate->pass(object + params, reply);
    }
    Status InvokeString(const QString &, const QString &, Reply &reply) override
    {
        return m_gate->pass({}, reply);
    }
    void Stop() noexcept override { m_gate->stop(); }

private:
    std::shared_ptr<Gate> m_gate;
};

} // namespace testcomponents
