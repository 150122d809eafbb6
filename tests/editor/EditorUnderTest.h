// SPDX-License-Identifier: MIT
// A shown editor window over a recording engine, its message boxes answered, and the steps
// the editor's tests share: find a control, fill the fields, pick a statement type, press Evaluate.
#pragma once

#include "FormMain.h"
#include "MessageCatcher.h"
#include "RecordingEngine.h"

#include <QLineEdit>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <memory>

namespace editortest {

// The four fields' texts, as the user typed them.
struct Fields {
    QString object;
    QString member;
    QString params;
    QString result;
    bool operator==(const Fields &) const = default;
};
char *toString(const Fields &fields);

// "EvaluateMember(\"x\", \"+\", \"\", \"\")": one line per call, for comparisons that say what
// differed.
QStringList describe(const QList<testsupport::EngineCall> &calls);
QString describe(const testsupport::EngineCall &call);

class EditorUnderTest {
public:
    // Over the recording engine unless another factory is given.
    explicit EditorUnderTest(foundations::EngineFactory createEngine = {});

    // Shows the window and waits until it has the keyboard.
    [[nodiscard]] bool open();

    editor::FormMain &form() { return *m_form; }
    testsupport::EngineScript &engine() { return *m_recorded.script; }
    testsupport::MessageCatcher &messages() { return m_messages; }
    int engineCreations() const { return m_engineCreations; }

    QLineEdit *lineEdit(const QString &name) const;
    QPlainTextEdit *params() const;
    QRadioButton *option(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QWidget *control(const QString &name) const;
    QWidget *focused() const; // the window itself when no control has the focus
    QString focusName() const;

    void fill(const Fields &fields);
    Fields fields() const;
    void select(const QString &optionName); // by a mouse click on the option, as the user does
    QString selectedOption() const;
    void clickEvaluate();

private:
    testsupport::RecordedEngine m_recorded;
    testsupport::MessageCatcher m_messages;
    int m_engineCreations = 0;
    std::unique_ptr<editor::FormMain> m_form;
};

inline const QStringList StatementOptions = {
    QStringLiteral("OptionNewReferenceStatement"),
    QStringLiteral("OptionGetMemberStatement"),
    QStringLiteral("OptionSynchronousMemberEvaluationStatement"),
    QStringLiteral("OptionAsynchronousMemberEvaluationStatement"),
    QStringLiteral("OptionSynchronousStringEvaluationStatement"),
    QStringLiteral("OptionAsynchronousStringEvaluationStatement"),
};

} // namespace editortest

Q_DECLARE_METATYPE(editortest::Fields)
