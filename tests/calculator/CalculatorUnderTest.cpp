// SPDX-License-Identifier: MIT
// A shown calculator over a recording fake engine, and what that engine was asked.
#include "CalculatorUnderTest.h"

#include "RuntimeError.h"

#include <QTest>

namespace calculator {

// Scripts a fake engine, opens the calculator over it and afterwards reads the calls it recorded.
// The script is filled before the form is made, since NewReference has already been sent by the
// time the constructor is done. Creation fails by a throw from the factory, as a real failure
// would reach the form.
CalculatorUnderTest::CalculatorUnderTest(
    const QStringList &answers, const QSet<QString> &failing, bool creationFails)
{
    m_recorded.script->answers = answers;
    m_recorded.script->failing = failing;
    // The lambda keeps this, so the object must not move; the header's deleted copying ensures it.
    auto createEngine = [this, creationFails] {
        if (creationFails)
            throw foundations::RuntimeError(QStringLiteral("Create"),
                foundations::status::Unavailable, QStringLiteral("No component here."));
        return m_recorded.engine();
    };
    m_form = std::make_unique<FormMain>(createEngine);
    m_form->show();
    // A window not exposed in time only draws a warning, and the test goes on.
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("The calculator window was never shown");
}

Requests CalculatorUnderTest::evaluations() const
{
    Requests requests;
    // The NewReference sent on loading is skipped, which leaves what the keys caused.
    for (const testsupport::EngineCall &call : m_recorded.script->calls)
        if (call.operation == QLatin1String("EvaluateMember"))
            requests << call.texts;
    return requests;
}

QStringList CalculatorUnderTest::operations() const
{
    QStringList names;
    for (const testsupport::EngineCall &call : m_recorded.script->calls)
        names << call.operation;
    return names;
}

QStringList request(const QString &object, const QString &member, const QString &params)
{
    return { object, member, params, QStringLiteral("QorveCalculatorResult") };
}

} // namespace calculator
