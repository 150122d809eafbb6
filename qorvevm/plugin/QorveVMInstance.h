// SPDX-License-Identifier: MIT
// One engine behind the interface: converts QString and UTF-8 and turns every exception into
// a failing status with its message. It holds no language logic of its own.
#pragma once

#include "Machine.h"
#include "QorveVMInterface.h"

namespace qorvevm::plugin {

class QorveVMInstance : public foundations::QorveVMInterface {
public:
    foundations::Status Version(foundations::Reply &reply) override;
    foundations::Status NewReference(
        const QString &referenceName, foundations::Reply &reply) override;
    foundations::Status GetMember(const QString &object, const QString &member,
        const QString &resultName, foundations::Reply &reply) override;
    foundations::Status EvaluateMember(const QString &object, const QString &member,
        const QString &params, const QString &resultName, foundations::Reply &reply) override;
    foundations::Status InvokeMember(const QString &object, const QString &member,
        const QString &params, foundations::Reply &reply) override;
    foundations::Status EvaluateString(const QString &object, const QString &params,
        const QString &resultName, foundations::Reply &reply) override;
    foundations::Status InvokeString(
        const QString &object, const QString &params, foundations::Reply &reply) override;
    void Stop() noexcept override;

private:
    Machine m_machine;
};

} // namespace qorvevm::plugin
