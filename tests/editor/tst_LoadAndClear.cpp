// SPDX-License-Identifier: MIT
// Start-up, Clear, and what a failure leaves behind: the window keeps what the user typed and
// goes on working.
#include "EditorUnderTest.h"
#include "FormMainProbe.h"
#include "RuntimeError.h"

#include <QTest>

using editortest::EditorUnderTest;
using editortest::Fields;
using testsupport::EngineCall;

// Drives the form through start-up, Clear and failing evaluations, then compares what the user
// would see with what the engine was asked to do. A slot builds its own EditorUnderTest and calls
// open() before touching a control, so no state passes between tests or data rows. Actions go
// through select, fill and a button click; results come back from the caught messages, the
// recorded engine calls and FormMainProbe, which reads and sets state the controls don't show. The
// failure tests run Evaluate twice, clearing the caught messages in between, to show that the form
// recovers.
class TestLoadAndClear : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithNewReferenceSelectedAndFocused();
    void clearEmptiesTheFieldsAndKeepsTheRest_data();
    void clearEmptiesTheFieldsAndKeepsTheRest();
    void failingCallKeepsTheFormAsItWas_data();
    void failingCallKeepsTheFormAsItWas();
    void failedCreationIsReportedAndTheFormStillWorks();
};

void TestLoadAndClear::opensEmptyWithNewReferenceSelectedAndFocused()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());

    // A default Fields holds four empty texts, so this one comparison covers object, member,
    // params and result.
    QCOMPARE(editor.fields(), Fields {});
    QCOMPARE(editor.selectedOption(), QStringLiteral("OptionNewReferenceStatement"));
    QCOMPARE(editor.focusName(), QStringLiteral("OptionNewReferenceStatement"));
    QCOMPARE(FormMainProbe::statementResult(editor.form()), QString());
    QCOMPARE(editor.engineCreations(), 1);
    // The creation count shows that an engine was made; this shows that the form still holds it.
    // Reading the recorded calls on the next line relies on that engine.
    QVERIFY2(FormMainProbe::engineAvailable(editor.form()), "Load kept no engine");
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
    QCOMPARE(editor.messages().texts(), QStringList {});
}

void TestLoadAndClear::clearEmptiesTheFieldsAndKeepsTheRest_data()
{
    QTest::addColumn<QString>("statementType");
    QTest::addColumn<QString>("focus");
    QTest::newRow("get member selected, focus in Member") << "OptionGetMemberStatement"
                                                          << "TextMember";
    QTest::newRow("string evaluation selected, focus in Params")
        << "OptionAsynchronousStringEvaluationStatement"
        << "TextParams";
}

void TestLoadAndClear::clearEmptiesTheFieldsAndKeepsTheRest()
{
    QFETCH(QString, statementType);
    QFETCH(QString, focus);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.select(statementType);
    editor.fill({ "x", "m", "line 1\nline 2", "r" });
    // Seeded with a text that isn't empty, so a Clear that also wiped the statement result would
    // show up below.
    FormMainProbe::setStatementResult(editor.form(), QStringLiteral("<5>"));
    // The focus is placed before the click because click() activates a button from code without
    // moving the focus. What focusName() gives afterwards is therefore what the Clear handler
    // left.
    editor.control(focus)->setFocus();
    editor.button(QStringLiteral("CommandClear"))->click();

    QCOMPARE(editor.fields(), Fields {});
    QCOMPARE(editor.selectedOption(), statementType);
    QCOMPARE(editor.focusName(), focus);
    QCOMPARE(FormMainProbe::statementResult(editor.form()), QStringLiteral("<5>"));
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
    QCOMPARE(editor.messages().texts(), QStringList {});
    QCOMPARE(editor.engineCreations(), 1);
}

// The operation column is used twice: as the key that makes the call fail and as the name in the
// expected error text. The outcome column is the message of the second, successful attempt.
void TestLoadAndClear::failingCallKeepsTheFormAsItWas_data()
{
    QTest::addColumn<QString>("statementType");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("new reference") << "OptionNewReferenceStatement"
                                   << "NewReference"
                                   << "New reference created";
    QTest::newRow("get member") << "OptionGetMemberStatement"
                                << "GetMember"
                                << "Member value: <9>";
    QTest::newRow("synchronous member evaluation") << "OptionSynchronousMemberEvaluationStatement"
                                                   << "EvaluateMember"
                                                   << "Evaluation result: <9>";
    QTest::newRow("asynchronous member evaluation") << "OptionAsynchronousMemberEvaluationStatement"
                                                    << "InvokeMember"
                                                    << "Statement invocated";
    QTest::newRow("synchronous string evaluation") << "OptionSynchronousStringEvaluationStatement"
                                                   << "EvaluateString"
                                                   << "Evaluation result: <9>";
    QTest::newRow("asynchronous string evaluation") << "OptionAsynchronousStringEvaluationStatement"
                                                    << "InvokeString"
                                                    << "Statement invocated";
}

// One error box and nothing else; once the engine answers again, the same statement works.
void TestLoadAndClear::failingCallKeepsTheFormAsItWas()
{
    QFETCH(QString, statementType);
    QFETCH(QString, operation);
    QFETCH(QString, outcome);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.select(statementType);
    const Fields typed { "x", "m", "<1>\n<2>", "r" };
    editor.fill(typed);
    FormMainProbe::setStatementResult(editor.form(), QStringLiteral("earlier"));
    // The failure is tied to one operation name. A statement type dispatched to another operation
    // would not produce the error text expected below.
    editor.engine().failing.insert(operation);
    editor.engine().failureMessage = QStringLiteral("No reference is named x");
    editor.clickEvaluate();

    // For the get member row this is "ERROR: GetMember failed: No reference is named x". A
    // one-entry list also rules out a second message box.
    QCOMPARE(editor.messages().texts(),
        QStringList { QStringLiteral("ERROR: %1 failed: No reference is named x").arg(operation) });
    // Plain text matters because engine texts can hold angle brackets, which Qt may otherwise take
    // for markup. constFirst() needs a non-empty list; the comparison above leaves the slot if
    // nothing was caught.
    QCOMPARE(editor.messages().messages().constFirst().textFormat, Qt::PlainText);
    QCOMPARE(editor.fields(), typed);
    QCOMPARE(editor.selectedOption(), statementType);
    QCOMPARE(FormMainProbe::statementResult(editor.form()), QStringLiteral("earlier"));
    QVERIFY2(editor.form().isVisible(), "the window closed after the failure");

    // Without this the error of the first attempt would still be in the list compared after the
    // retry.
    editor.messages().clear();
    editor.engine().failing.clear();
    editor.engine().defaultAnswer = QStringLiteral("<9>");
    editor.clickEvaluate();
    QCOMPARE(editor.messages().texts(), QStringList { outcome });
    // The calls were not cleared, so the failed attempt and the retry add up to two: a failing
    // call is recorded as well.
    QCOMPARE(editor.engine().calls.size(), 2);
}

void TestLoadAndClear::failedCreationIsReportedAndTheFormStillWorks()
{
    // The return type has to be written out: the body only throws, so the lambda would otherwise
    // be deduced to return void.
    EditorUnderTest editor([]() -> foundations::Engine {
        throw foundations::RuntimeError(QStringLiteral("Create"), foundations::status::Unavailable,
            QStringLiteral("no plugin declares this class."));
    });
    // Opening has to succeed although the creator throws; the failure arrives as a message, not as
    // a form that stays shut.
    QVERIFY(editor.open());

    QCOMPARE(editor.messages().texts(),
        QStringList { "ERROR: Create failed: no plugin declares this class." });
    QCOMPARE(editor.fields(), Fields {});
    QCOMPARE(editor.selectedOption(), QStringLiteral("OptionNewReferenceStatement"));
    QVERIFY2(!FormMainProbe::engineAvailable(editor.form()), "an engine is held after all");

    editor.messages().clear();
    // The object is still empty here, so the complaint is about the missing name: the required
    // fields are checked before the absent engine matters.
    editor.clickEvaluate();
    QCOMPARE(editor.messages().texts(), QStringList { "ERROR: Reference name not indicated" });

    editor.messages().clear();
    // The object alone satisfies a new reference, so this attempt gets past the field check and
    // reports the absent engine under the operation's name.
    editor.fill({ "x", "", "", "" });
    editor.clickEvaluate();
    QCOMPARE(editor.messages().texts(),
        QStringList { "ERROR: NewReference failed: The engine is not available." });
    QCOMPARE(editor.fields(), (Fields { "x", "", "", "" }));
    // The throwing attempt counts as the one creation. Two evaluations later it is still one, so
    // Evaluate does not try to create an engine again.
    QCOMPARE(editor.engineCreations(), 1);
}

QTEST_MAIN(TestLoadAndClear)
#include "tst_LoadAndClear.moc"
