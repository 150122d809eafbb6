// SPDX-License-Identifier: MIT
// Evaluate with the required fields filled: which engine operation each statement type calls,
// with which texts, and what it then tells the user.
#include "EditorUnderTest.h"
#include "FormMainProbe.h"

#include <QTest>

using editortest::EditorUnderTest;
using editortest::Fields;
using testsupport::EngineCall;

// Follows a filled form from the Evaluate click to the engine and back. The fake engine returns a
// preset answer and records its calls, so one click can be checked at both ends: the operation and
// texts that went out, and the message and statement result that came back. The data-driven slots
// cover the dispatch per statement type and the wording per answer; the last two cover keyboard
// input and a form with no type selected. The preset answer has to be in place before the click.
class TestStatementCalls : public QObject {
    Q_OBJECT
private slots:
    void fieldsGoToTheEngineAsTyped_data();
    void fieldsGoToTheEngineAsTyped();
    void answerIsShownAsItComes_data();
    void answerIsShownAsItComes();
    void typedParamsKeepTheirLinesAndSpaces();
    void withNoTypeSelectedTheAsynchronousStringEvaluationRuns();
};

namespace {
// Put into the form before a statement runs. A row that expects it back says that the operation
// leaves the statement result alone; a row that expects another text says that the answer replaces
// it.
const QString Earlier = QStringLiteral("answer of an earlier statement");
}

// The texts column lists the arguments in call order and leaves out the fields that the operation
// doesn't take. The answer column is what the fake engine returns, and is empty for operations
// whose answer isn't shown.
void TestStatementCalls::fieldsGoToTheEngineAsTyped_data()
{
    QTest::addColumn<QString>("statementType");
    QTest::addColumn<Fields>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("statementResult");

    QTest::newRow("new reference sends the object alone")
        << "OptionNewReferenceStatement" << Fields { "x", "m", "p", "r" } << ""
        << "NewReference" << QStringList { "x" } << "New reference created" << Earlier;
    // Two blanks pass the required-field check and arrive as two blanks: a field counts as missing
    // when it is empty, and the text is not trimmed.
    QTest::newRow("new reference keeps an object of blanks")
        << "OptionNewReferenceStatement" << Fields { "  ", "", "", "" } << ""
        << "NewReference" << QStringList { "  " } << "New reference created" << Earlier;
    QTest::newRow("get member sends object, member and result, not the params")
        << "OptionGetMemberStatement" << Fields { "x", "value", "<5>", "r" } << "<5>"
        << "GetMember" << QStringList { "x", "value", "r" } << "Member value: <5>"
        << "<5>";
    QTest::newRow("synchronous member evaluation sends all four")
        << "OptionSynchronousMemberEvaluationStatement" << Fields { "x", "+", "<2>", "r" } << "<7>"
        << "EvaluateMember" << QStringList { "x", "+", "<2>", "r" } << "Evaluation result: <7>"
        << "<7>";
    // Empty optional fields keep their places, so the list still has four entries. Dropping them
    // would shift a result into the params position.
    QTest::newRow("synchronous member evaluation sends empty params and result as empty texts")
        << "OptionSynchronousMemberEvaluationStatement" << Fields { "x", "value", "", "" } << "<5>"
        << "EvaluateMember" << QStringList { "x", "value", "", "" } << "Evaluation result: <5>"
        << "<5>";
    QTest::newRow("synchronous member evaluation keeps blanks around every text")
        << "OptionSynchronousMemberEvaluationStatement" << Fields { " x ", " + ", " <2> ", " r " }
        << "<7>"
        << "EvaluateMember" << QStringList { " x ", " + ", " <2> ", " r " }
        << "Evaluation result: <7>"
        << "<7>";
    // A QLineEdit holds 32,767 characters unless its maximum is raised, and cuts longer texts. The
    // literal has 40,002 characters with its brackets and the two names below have 33,000, so the
    // object, member and result fields are all tested past that default.
    const QString longLiteral
        = QLatin1Char('<') + QString(40000, QLatin1Char('9')) + QLatin1Char('>');
    const QString longName = QString(33000, QLatin1Char('m'));
    const QString longResult = QString(33000, QLatin1Char('r'));
    QTest::newRow("texts longer than a line edit usually holds go whole")
        << "OptionSynchronousMemberEvaluationStatement"
        << Fields { longLiteral, longName, "", longResult } << "<1>"
        << "EvaluateMember" << QStringList { longLiteral, longName, "", longResult }
        << "Evaluation result: <1>"
        << "<1>";
    QTest::newRow("asynchronous member evaluation sends no result")
        << "OptionAsynchronousMemberEvaluationStatement" << Fields { "x", "set", "<1>\n<2>", "r" }
        << ""
        << "InvokeMember" << QStringList { "x", "set", "<1>\n<2>" } << "Statement invocated"
        << Earlier;
    QTest::newRow("synchronous string evaluation sends no member")
        << "OptionSynchronousStringEvaluationStatement" << Fields { "x", "m", "this & <1>", "r" }
        << "<51>"
        << "EvaluateString" << QStringList { "x", "this & <1>", "r" } << "Evaluation result: <51>"
        << "<51>";
    // An empty answer changes the message to "Statement evaluated" but is still stored: the
    // statement result becomes empty instead of keeping the earlier text.
    QTest::newRow("synchronous string evaluation with only the object sends two empty texts")
        << "OptionSynchronousStringEvaluationStatement" << Fields { "x", "m", "", "" } << ""
        << "EvaluateString" << QStringList { "x", "", "" } << "Statement evaluated"
        << "";
    QTest::newRow("asynchronous string evaluation sends object and params only")
        << "OptionAsynchronousStringEvaluationStatement" << Fields { "x", "m", "a := 1;\n a", "r" }
        << ""
        << "InvokeString" << QStringList { "x", "a := 1;\n a" } << "Statement invocated" << Earlier;
}

void TestStatementCalls::fieldsGoToTheEngineAsTyped()
{
    QFETCH(QString, statementType);
    QFETCH(Fields, typed);
    QFETCH(QString, answer);
    QFETCH(QString, operation);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, statementResult);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    // Set before the click so that both cases can be told apart afterwards: an answer that was
    // stored, and a result that was left as it was.
    FormMainProbe::setStatementResult(editor.form(), Earlier);
    editor.engine().defaultAnswer = answer;
    editor.select(statementType);
    editor.fill(typed);
    editor.clickEvaluate();

    // Both sides go through describe(), so a mismatch prints as readable text. The expected list
    // has one entry, which also rules out a repeated or additional call.
    QCOMPARE(editortest::describe(editor.engine().calls),
        QStringList { editortest::describe(EngineCall { operation, texts }) });
    QCOMPARE(editor.messages().texts(), QStringList { message });
    QCOMPARE(FormMainProbe::statementResult(editor.form()), statementResult);
    QCOMPARE(editor.fields(), typed);
    QCOMPARE(editor.selectedOption(), statementType);
}

void TestStatementCalls::answerIsShownAsItComes_data()
{
    QTest::addColumn<QString>("statementType");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    // The two endings differ on an empty answer: get member keeps its prefix with nothing after
    // it, while the evaluations switch to another sentence. The label is a plain C string because
    // addRow formats it with %s.
    const struct {
        const char *label;
        QString option;
        QString prefix;
        QString whenEmpty;
    } resultGiving[] = {
        { "get member", "OptionGetMemberStatement", "Member value: ", "Member value: " },
        { "member evaluation", "OptionSynchronousMemberEvaluationStatement",
            "Evaluation result: ", "Statement evaluated" },
        { "string evaluation", "OptionSynchronousStringEvaluationStatement",
            "Evaluation result: ", "Statement evaluated" },
    };
    for (const auto &type : resultGiving) {
        // Three types times four answers give twelve rows. A single blank is not empty, so an
        // evaluation answering " " expects the prefix followed by that blank, not "Statement
        // evaluated".
        for (const QString answer : { "", " ", "abc", "<b>x</b>" }) {
            const QString message = answer.isEmpty() ? type.whenEmpty : type.prefix + answer;
            QTest::addRow("%s answering \"%s\"", type.label, qPrintable(answer))
                << type.option << answer << message;
        }
    }
}

void TestStatementCalls::answerIsShownAsItComes()
{
    QFETCH(QString, statementType);
    QFETCH(QString, answer);
    QFETCH(QString, message);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.engine().defaultAnswer = answer;
    editor.select(statementType);
    // Object, member and result are filled because get member requires all three; the same texts
    // satisfy both evaluations, so one set serves all the rows.
    editor.fill({ "x", "value", "", "r" });
    editor.clickEvaluate();

    QCOMPARE(editor.messages().texts(), QStringList { message });
    const testsupport::CaughtMessage &shown = editor.messages().messages().constFirst();
    // For the answer "<b>x</b>" this is what keeps the tags visible as typed instead of turning
    // into bold text.
    QCOMPARE(shown.textFormat, Qt::PlainText);
    QCOMPARE(shown.title, QStringLiteral("Qorve Editor"));
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.buttonCount, 1);
    QVERIFY2(shown.hasOkButton, "the message box has no OK button");
    QVERIFY2(shown.modal, "the message box is not modal");
    // The stored result is the bare answer, without the prefix or the replacement sentence that
    // the message carries.
    QCOMPARE(FormMainProbe::statementResult(editor.form()), answer);
}

// Typed through the keyboard: what the field holds is what the engine gets, no-break space and
// line breaks included.
void TestStatementCalls::typedParamsKeepTheirLinesAndSpaces()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.select(QStringLiteral("OptionSynchronousStringEvaluationStatement"));
    editor.lineEdit(QStringLiteral("TextObject"))->setText(QStringLiteral("x"));
    QPlainTextEdit *params = editor.params();
    params->setFocus();
    // The no-break space is the telling character: QTextDocument::toPlainText() turns it into an
    // ordinary space, so params read that way would not match the expected text.
    QTest::keyClicks(params, QStringLiteral(" a") + QChar(0x00a0) + QStringLiteral("b "));
    // Two presses of Ctrl+Return must leave two line breaks, that is, one empty line between "b "
    // and "c".
    QTest::keyClick(params, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(params, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(params, QStringLiteral("c"));
    editor.clickEvaluate();

    const QString expected = QStringLiteral(" a") + QChar(0x00a0) + QStringLiteral("b \n\nc");
    // The third text is empty because the result field was left untouched; a string evaluation
    // sends it all the same.
    QCOMPARE(editortest::describe(editor.engine().calls),
        QStringList {
            editortest::describe(EngineCall { "EvaluateString", { "x", expected, "" } }) });
}

// The dispatch tests the first five types and leaves the last as what remains, so it runs
// even when its own button is not selected.
void TestStatementCalls::withNoTypeSelectedTheAsynchronousStringEvaluationRuns()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    for (const QString &name : editortest::StatementOptions) {
        // An auto-exclusive button that is checked ignores setChecked(false), so the exclusiveness
        // has to go first. In the other order the type selected at start-up would stay selected.
        editor.option(name)->setAutoExclusive(false);
        editor.option(name)->setChecked(false);
    }
    // All four fields are filled, so no required-field check can end the click early, and the
    // distinct letters show that just the object and the params were sent.
    editor.fill({ "x", "m", "p", "r" });
    editor.clickEvaluate();

    QCOMPARE(editortest::describe(editor.engine().calls),
        QStringList { editortest::describe(EngineCall { "InvokeString", { "x", "p" } }) });
    QCOMPARE(editor.messages().texts(), QStringList { "Statement invocated" });
}

QTEST_MAIN(TestStatementCalls)
#include "tst_StatementCalls.moc"
