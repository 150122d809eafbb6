// SPDX-License-Identifier: MIT
#include "Engine.h"

#include "RuntimeError.h"

namespace foundations {

Engine::Engine(std::unique_ptr<QorveVMInterface> instance) : m_instance(std::move(instance)) {}

template <typename Call> QString Engine::call(const char *operation, Call &&operationCall)
{
    if (!m_instance)
        throw RuntimeError(QString::fromLatin1(operation), status::Unavailable,
                           QStringLiteral("The engine is not available."));
    Reply reply;
    const Status result = operationCall(*m_instance, reply);
    if (failed(result))
        throw RuntimeError(QString::fromLatin1(operation), result, reply.message);
    return reply.answer;
}

QString Engine::Version()
{
    return call("Version", [](QorveVMInterface &vm, Reply &reply) { return vm.Version(reply); });
}

void Engine::NewReference(const QString &referenceName)
{
    call("NewReference", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.NewReference(referenceName, reply);
    });
}

QString Engine::GetMember(const QString &object, const QString &member, const QString &resultName)
{
    return call("GetMember", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.GetMember(object, member, resultName, reply);
    });
}

QString Engine::EvaluateMember(const QString &object, const QString &member,
                               const QString &params, const QString &resultName)
{
    return call("EvaluateMember", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.EvaluateMember(object, member, params, resultName, reply);
    });
}

void Engine::InvokeMember(const QString &object, const QString &member, const QString &params)
{
    call("InvokeMember", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.InvokeMember(object, member, params, reply);
    });
}

QString Engine::EvaluateString(const QString &object, const QString &params,
                               const QString &resultName)
{
    return call("EvaluateString", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.EvaluateString(object, params, resultName, reply);
    });
}

void Engine::InvokeString(const QString &object, const QString &params)
{
    call("InvokeString", [&](QorveVMInterface &vm, Reply &reply) {
        return vm.InvokeString(object, params, reply);
    });
}

} // namespace foundations
