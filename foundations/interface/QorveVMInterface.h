// SPDX-License-Identifier: MIT
// The engine's interface as both programs see it: Version, then the six operations on texts.
// A status comes back from every call and no exception crosses it; an answer, or on failure
// a message for a person, comes back through the reply.
#pragma once

#include "Status.h"

#include <QString>
#include <QtPlugin>

#include <memory>

namespace foundations {

struct Reply {
    QString answer; // the operation's answer; empty for the operations that give none
    QString message; // what went wrong, when the status is a failure
};

class QorveVMInterface {
public:
    virtual ~QorveVMInterface() = default;

    virtual Status Version(Reply &reply) = 0;
    virtual Status NewReference(const QString &referenceName, Reply &reply) = 0;
    virtual Status GetMember(
        const QString &object, const QString &member, const QString &resultName, Reply &reply)
        = 0;
    virtual Status EvaluateMember(const QString &object, const QString &member,
        const QString &params, const QString &resultName, Reply &reply)
        = 0;
    virtual Status InvokeMember(
        const QString &object, const QString &member, const QString &params, Reply &reply)
        = 0;
    virtual Status EvaluateString(
        const QString &object, const QString &params, const QString &resultName, Reply &reply)
        = 0;
    virtual Status InvokeString(const QString &object, const QString &params, Reply &reply) = 0;

    // Not one of the operations: called from any thread ahead of the instance's destruction,
    // it stops the call in progress and drops the statements waiting, so that a program can
    // end at once. That call then returns soon (its answer or a failure), and every later
    // call fails. A component that cannot stop keeps this default.
    virtual void Stop() noexcept { }
};

// What a component plugin's root object offers: a new instance for each call, or none.
class ComponentFactory {
public:
    virtual ~ComponentFactory() = default;
    virtual std::unique_ptr<QorveVMInterface> createInstance() = 0;
};

} // namespace foundations

#define QORVE_COMPONENT_FACTORY_IID "org.qorve.ComponentFactory/1.0"
Q_DECLARE_INTERFACE(foundations::ComponentFactory, QORVE_COMPONENT_FACTORY_IID)
