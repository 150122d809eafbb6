// SPDX-License-Identifier: MIT
#include "Engine.h"

#include "CallThread.h"
#include "CallWait.h"
#include "RuntimeError.h"
#include "Stopped.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>

#include <exception>
#include <functional>
#include <tuple>

namespace foundations {

namespace {

struct Outcome {
    Status status = status::Failed;
    Reply reply;
    std::exception_ptr failure; // a component that broke its word and threw
};

using Operation = std::function<Status(QorveVMInterface &, Reply &)>;

// A window's thread under a GUI application; a console program's calls stay direct.
bool callerServesWindows()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication *>(application)
        && QThread::currentThread() == application->thread();
}

// Named only when it fails: the name would cost the direct path an allocation a call.
[[noreturn]] void fail(const char *operation, Status status, const QString &message)
{
    throw RuntimeError(QString::fromLatin1(operation), status, message);
}

} // namespace

struct Engine::Core {
    explicit Core(std::unique_ptr<QorveVMInterface> vm)
        : instance(std::move(vm))
    {
    }

    // The call thread ends before the instance goes, on the thread that let the handle go.
    ~Core()
    {
        instance->Stop();
        callThread.reset();
    }

    Outcome callOnCallThread(const char *operation, Operation run);

    std::unique_ptr<QorveVMInterface> instance;
    std::unique_ptr<CallThread> callThread; // made for the first call from a window's thread
    bool calling = false; // so a timer served during a long call cannot start a second one
    bool stopped = false; // the program ended during a call
};

// The window is kept alive meanwhile; when the program ends first, the instance is told to
// stop and the handler unwinds while the call runs on to its end.
Outcome Engine::Core::callOnCallThread(const char *operation, Operation run)
{
    if (stopped)
        throw Stopped();
    if (calling)
        fail(operation, status::Failed,
            QStringLiteral("The engine is still busy with the call before."));
    if (!callThread)
        callThread = std::make_unique<CallThread>();
    calling = true;
    const auto callEnded = qScopeGuard([this] { calling = false; });
    auto outcome = std::make_shared<Outcome>();
    callThread->start([outcome, run = std::move(run), vm = instance.get()] {
        try {
            outcome->status = run(*vm, outcome->reply);
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    });
    if (waitForCall(*callThread) == CallEnd::ProgramEnding) {
        stopped = true;
        instance->Stop();
        throw Stopped();
    }
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    return *outcome;
}

Engine::Engine(std::unique_ptr<QorveVMInterface> instance)
{
    if (instance)
        m_core = std::make_shared<Core>(std::move(instance));
}

template <typename Method, typename... Texts>
QString Engine::call(const char *operation, Method method, const Texts &...texts)
{
    if (!m_core)
        fail(operation, status::Unavailable, QStringLiteral("The engine is not available."));
    if (!callerServesWindows()) {
        Reply reply;
        const Status result = std::invoke(method, *m_core->instance, texts..., reply);
        if (failed(result))
            fail(operation, result, reply.message);
        return reply.answer;
    }
    // Copies: the call may outlive the handler, and the texts it was lent.
    const Outcome outcome = m_core->callOnCallThread(operation,
        [method, copies = std::make_tuple(QString(texts)...)](QorveVMInterface &vm, Reply &reply) {
            return std::apply(
                [&](const auto &...lent) { return std::invoke(method, vm, lent..., reply); },
                copies);
        });
    if (failed(outcome.status))
        fail(operation, outcome.status, outcome.reply.message);
    return outcome.reply.answer;
}

QString Engine::Version()
{
    return call("Version", &QorveVMInterface::Version);
}

void Engine::NewReference(const QString &referenceName)
{
    call("NewReference", &QorveVMInterface::NewReference, referenceName);
}

QString Engine::GetMember(const QString &object, const QString &member, const QString &resultName)
{
    return call("GetMember", &QorveVMInterface::GetMember, object, member, resultName);
}

QString Engine::EvaluateMember(
    const QString &object, const QString &member, const QString &params, const QString &resultName)
{
    return call(
        "EvaluateMember", &QorveVMInterface::EvaluateMember, object, member, params, resultName);
}

void Engine::InvokeMember(const QString &object, const QString &member, const QString &params)
{
    call("InvokeMember", &QorveVMInterface::InvokeMember, object, member, params);
}

QString Engine::EvaluateString(
    const QString &object, const QString &params, const QString &resultName)
{
    return call("EvaluateString", &QorveVMInterface::EvaluateString, object, params, resultName);
}

void Engine::InvokeString(const QString &object, const QString &params)
{
    call("InvokeString", &QorveVMInterface::InvokeString, object, params);
}

} // namespace foundations
