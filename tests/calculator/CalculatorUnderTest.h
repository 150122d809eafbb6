// SPDX-License-Identifier: MIT
// One calculator window over a recording fake engine, shown and ready for keys, with its
// message boxes answered and recorded.
#pragma once

#include "FormMainProbe.h"
#include "MessageCatcher.h"
#include "RecordingEngine.h"

#include <memory>

namespace calculator {

// The texts of engine requests, one list per call.
using Requests = QList<QStringList>;

class CalculatorUnderTest {
public:
    // The engine answers these in turn and fails the operations named; creationFails makes
    // the factory throw instead of giving it.
    explicit CalculatorUnderTest(const QStringList &answers = {}, const QSet<QString> &failing = {},
        bool creationFails = false);
    CalculatorUnderTest(const CalculatorUnderTest &) = delete;
    CalculatorUnderTest &operator=(const CalculatorUnderTest &) = delete;

    FormMain &form() { return *m_form; }
    bool press(const QString &keys) { return FormMainProbe::press(*m_form, keys); }
    CalculatorState state() const { return FormMainProbe::state(*m_form); }
    testsupport::EngineScript &script() { return *m_recorded.script; }
    QStringList messages() const { return m_messages.texts(); }
    const testsupport::MessageCatcher &messageCatcher() const { return m_messages; }

    // The texts of each EvaluateMember request, in order.
    Requests evaluations() const;
    // The name of each engine operation called, in order.
    QStringList operations() const;

private:
    testsupport::RecordedEngine m_recorded;
    testsupport::MessageCatcher m_messages; // made before the form: Load may report
    std::unique_ptr<FormMain> m_form;
};

// The four texts of a request for these three literals, the result name last.
QStringList request(const QString &object, const QString &member, const QString &params);

} // namespace calculator
