// SPDX-License-Identifier: MIT
#include "EditorUnderTest.h"

#include <QApplication>
#include <QTest>

namespace editortest {

// Lets tests drive an editor::FormMain through its controls and print readable failures. The
// constructor wraps the engine factory to count its calls, using the recorded engine when the test
// gives none. Controls are looked up by object name in one place, which ends the program on an
// unknown name, so the typed accessors and the actions built on them need no null checks. The free
// functions turn fields and recorded engine calls into text.
char *toString(const Fields &fields)
{
    const QString text
        = QStringLiteral("Object \"%1\", Member \"%2\", Params \"%3\", Result \"%4\"")
              .arg(fields.object, fields.member, fields.params, fields.result);
    // Qt Test releases this text with delete[], so it must come from new[], as qstrdup provides.
    return qstrdup(text.toUtf8().constData());
}

QString describe(const testsupport::EngineCall &call)
{
    // The quotes make empty texts visible: the texts 1 and nothing print as ("1", "").
    QStringList quoted;
    for (const QString &text : call.texts)
        quoted << QLatin1Char('"') + text + QLatin1Char('"');
    return call.operation + QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList describe(const QList<testsupport::EngineCall> &calls)
{
    QStringList lines;
    for (const testsupport::EngineCall &call : calls)
        lines << describe(call);
    return lines;
}

EditorUnderTest::EditorUnderTest(foundations::EngineFactory createEngine)
{
    // This default captures the object's address, as does the wrapper below, so the object must
    // stay where it is while the form can still ask for an engine.
    if (!createEngine)
        createEngine = [this] { return m_recorded.engine(); };
    m_form = std::make_unique<editor::FormMain>([this, createEngine] {
        // Counted before the call, so an attempt that throws is counted too.
        ++m_engineCreations;
        return createEngine();
    });
}

bool EditorUnderTest::open()
{
    m_form->show();
    // False when the window doesn't become active in time; tests that rely on focus should check
    // it.
    return QTest::qWaitForWindowActive(m_form.get());
}

QWidget *EditorUnderTest::control(const QString &name) const
{
    auto *found = m_form->findChild<QWidget *>(name);
    // Aborting names the missing control, where a null pointer would crash later in the caller.
    if (!found)
        qFatal("The editor window has no control named %s", qPrintable(name));
    return found;
}

template <typename Kind>
static Kind *controlOfKind(const EditorUnderTest &editor, const QString &name)
{
    // qobject_cast gives null when the control exists but has another type, so a changed widget
    // class is reported by name.
    auto *found = qobject_cast<Kind *>(editor.control(name));
    if (!found)
        qFatal("The control %s is not a %s", qPrintable(name), Kind::staticMetaObject.className());
    return found;
}

QLineEdit *EditorUnderTest::lineEdit(const QString &name) const
{
    return controlOfKind<QLineEdit>(*this, name);
}

QPlainTextEdit *EditorUnderTest::params() const
{
    return controlOfKind<QPlainTextEdit>(*this, QStringLiteral("TextParams"));
}

QRadioButton *EditorUnderTest::option(const QString &name) const
{
    return controlOfKind<QRadioButton>(*this, name);
}

QPushButton *EditorUnderTest::button(const QString &name) const
{
    return controlOfKind<QPushButton>(*this, name);
}

QWidget *EditorUnderTest::focused() const
{
    // Falls back to the window itself, so keys can be sent to the result even when no control has
    // the focus.
    return m_form->focusWidget() ? m_form->focusWidget() : m_form.get();
}

QString EditorUnderTest::focusName() const
{
    // The window's own focus: after a message box the offscreen platform leaves no window active.
    const QWidget *focused = m_form->focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

void EditorUnderTest::fill(const Fields &fields)
{
    // The texts are set directly, which replaces old content and also works on a read-only field,
    // unlike simulated typing.
    lineEdit(QStringLiteral("TextObject"))->setText(fields.object);
    lineEdit(QStringLiteral("TextMember"))->setText(fields.member);
    params()->setPlainText(fields.params);
    lineEdit(QStringLiteral("TextResult"))->setText(fields.result);
}

Fields EditorUnderTest::fields() const
{
    return { lineEdit(QStringLiteral("TextObject"))->text(),
        lineEdit(QStringLiteral("TextMember"))->text(), params()->toPlainText(),
        lineEdit(QStringLiteral("TextResult"))->text() };
}

void EditorUnderTest::select(const QString &optionName)
{
    QRadioButton *target = option(optionName);
    // on the indicator: the option buttons overlap where a caption is short
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
}

QString EditorUnderTest::selectedOption() const
{
    // Collects each checked option instead of stopping at the first: none gives an empty string,
    // and two give both names joined by +, so a broken exclusive group shows up.
    QStringList selected;
    for (const QString &name : StatementOptions) {
        if (option(name)->isChecked())
            selected << name;
    }
    return selected.join(QLatin1Char('+'));
}

void EditorUnderTest::clickEvaluate()
{
    // A simulated mouse click takes the same path as the user's, including the focus change a
    // click can cause.
    QTest::mouseClick(button(QStringLiteral("CommandEvaluate")), Qt::LeftButton);
}

} // namespace editortest
