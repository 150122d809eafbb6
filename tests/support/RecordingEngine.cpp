// SPDX-License-Identifier: MIT
#include "RecordingEngine.h"

#include "Engine.h"

namespace testsupport {

using foundations::Reply;
using foundations::Status;

// Each engine operation passes its name and arguments to this one method, which logs the call and
// then picks the outcome from the script. Logging comes first, so failed calls appear in the list
// too. A failure returns before the answer queue is touched, leaving the next scripted answer for
// a later call. The script is shared, so a test can change it or read it while an engine is in
// use.
Status RecordingEngine::record(
    const QString &operation, const QStringList &texts, bool answers, Reply &reply)
{
    m_script->calls.append({ operation, texts });
    if (m_script->failing.contains(operation)) {
        reply.message = m_script->failureMessage;
        return foundations::status::Failed;
    }
    // With answers "1" and "2" and the default "0", three answering calls receive 1, 2 and 0.
    // Operations that pass false leave reply.answer as it was and use up nothing.
    if (answers)
        reply.answer
            = m_script->answers.isEmpty() ? m_script->defaultAnswer : m_script->answers.takeFirst();
    return foundations::status::Ok;
}

Status RecordingEngine::Version(Reply &reply)
{
    return record(QStringLiteral("Version"), {}, true, reply);
}

Status RecordingEngine::NewReference(const QString &referenceName, Reply &reply)
{
    return record(QStringLiteral("NewReference"), { referenceName }, false, reply);
}

Status RecordingEngine::GetMember(
    const QString &object, const QString &member, const QString &resultName, Reply &reply)
{
    return record(QStringLiteral("GetMember"), { object, member, resultName }, true, reply);
}

Status RecordingEngine::EvaluateMember(const QString &object, const QString &member,
    const QString &params, const QString &resultName, Reply &reply)
{
    return record(
        QStringLiteral("EvaluateMember"), { object, member, params, resultName }, true, reply);
}

Status RecordingEngine::InvokeMember(
    const QString &object, const QString &member, const QString &params, Reply &reply)
{
    return record(QStringLiteral("InvokeMember"), { object, member, params }, false, reply);
}

Status RecordingEngine::EvaluateString(
    const QString &object, const QString &params, const QString &resultName, Reply &reply)
{
    return record(QStringLiteral("EvaluateString"), { object, params, resultName }, true, reply);
}

Status RecordingEngine::InvokeString(const QString &object, const QString &params, Reply &reply)
{
    return record(QStringLiteral("InvokeString"), { object, params }, false, reply);
}

foundations::Engine RecordedEngine::engine() const
{
    // Each call builds another engine over the same script, so all of them add to one call list
    // and draw on one answer queue.
    return foundations::Engine(std::make_unique<RecordingEngine>(script));
}

} // namespace testsupport
