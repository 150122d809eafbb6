// SPDX-License-Identifier: MIT
// A fake engine for window tests: records every call with its texts in order, and answers
// or fails as the test scripts it.
#pragma once

#include "Engine.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <memory>

namespace testsupport {

struct EngineCall {
    QString operation;
    QStringList texts;
    bool operator==(const EngineCall &) const = default;
};

struct EngineScript {
    QList<EngineCall> calls;
    QStringList answers; // handed out in turn by the result-giving operations...
    QString defaultAnswer; // ...and this one once they run out
    QSet<QString> failing; // operations that answer a failure
    QString failureMessage = QStringLiteral("Scripted failure");
};

class RecordingEngine : public foundations::QorveVMInterface {
public:
    explicit RecordingEngine(std::shared_ptr<EngineScript> script)
        : m_script(std::move(script))
    {
    }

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

private:
    foundations::Status record(const QString &operation, const QStringList &texts, bool answers,
        foundations::Reply &reply);

    std::shared_ptr<EngineScript> m_script;
};

// An Engine handle over a fresh recording engine, and the script that drives it.
struct RecordedEngine {
    std::shared_ptr<EngineScript> script = std::make_shared<EngineScript>();
    foundations::Engine engine() const;
};

} // namespace testsupport
