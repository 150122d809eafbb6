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

    std::unique_ptr<QorveVMInterface> instance;
    std::unique_ptr<CallThread> callThread; // made for the first call from a window's thread
    bool calling = false; // so a timer served during a long call cannot start a second one
    bool stopped = false; // the program ended during a call
};

namespace {

// A window's thread under a GUI application; a console program's calls stay direct.
bool callerServesWindows()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication *>(application)
        && QThread::currentThread() == application->thread();
}

struct Outcome {
    Status status = status::Failed;
    Reply reply;
    std::exception_ptr failure; // a component that broke its word and threw
};

} // namespace

Engine::Engine(std::unique_ptr<QorveVMInterface> instance)
{
    if (instance)
        m_core = std::make_shared<Core>(std::move(instance));
}

template <typename Method, typename... Texts>
QString Engine::call(const char *operation, Method method, const Texts &...texts)
{
    // Named only when it fails: the name would cost the direct path an allocation a call.
    const auto operationName = [operation] { return QString::fromLatin1(operation); };
    if (!m_core)
        throw RuntimeError(
            operationName(), status::Unavailable, QStringLiteral("The engine is not available."));
    Core &core = *m_core;
    if (core.stopped)
        throw Stopped();
    if (core.calling)
        throw RuntimeError(operationName(), status::Failed,
            QStringLiteral("The engine is still busy with the call before."));

    if (!callerServesWindows()) {
        Reply reply;
        const Status result = std::invoke(method, *core.instance, texts..., reply);
        if (failed(result))
            throw RuntimeError(operationName(), result, reply.message);
        return reply.answer;
    }

    // The texts are copied: when the program ends the handler unwinds while the call runs on.
    auto outcome = std::make_shared<Outcome>();
    QorveVMInterface *vm = core.instance.get();
    auto run = [outcome, vm, method, texts = std::make_tuple(QString(texts)...)] {
        try {
            outcome->status = std::apply(
                [&](const auto &...lent) {
                    return std::invoke(method, *vm, lent..., outcome->reply);
                },
                texts);
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    };
    if (!core.callThread)
        core.callThread = std::make_unique<CallThread>();
    core.calling = true;
    const auto callEnded = qScopeGuard([&core] { core.calling = false; });
    core.callThread->start(std::move(run));
    if (waitForCall(*core.callThread) == CallEnd::ProgramEnding) {
        core.stopped = true;
        core.instance->Stop();
        throw Stopped();
    }
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    if (failed(outcome->status))
        throw RuntimeError(operationName(), outcome->status, outcome->reply.message);
    return outcome->reply.answer;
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
