// SPDX-License-Identifier: MIT
// The editor over the real engine component, created by its class identity as the program
// does: statements typed in the window change and read the engine's references.
#include "EditorUnderTest.h"
#include "FormMainProbe.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

using editortest::EditorUnderTest;
using editortest::Fields;

// Drives a real editor window over the engine made by foundations::createQorveVM and judges it by
// the message boxes it raises. Each test function run builds and opens its own window, so
// references made in one run do not reach the next. Within a run, evaluate() plays one statement
// after another in the same window, and the message catcher gathers the texts until a test clears
// it. The closing test differs: it runs the application's event loop itself and closes the window
// from a timer while a statement is still being evaluated.
class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void statementsRunInTheEngine_data();
    void statementsRunInTheEngine();
    void unknownReferenceFailsAndTheFormStaysUsable();
    void closingDuringALongStatementEndsTheProgramSilently();
};

// One step of a scenario: the object name of the option to click, and all four field texts, empty
// ones included, so that a step states its whole input.
struct Statement {
    QString option;
    Fields typed;
};
// Lets lists of steps travel through a test data column. The macro has to stand at global scope,
// so it cannot move into the unnamed namespace below.
Q_DECLARE_METATYPE(Statement)

namespace {

// Plays one step as a user would. The click comes last because it acts on the option and texts set
// before it; nothing is checked here, and the outcome is read from the messages.
void evaluate(EditorUnderTest &editor, const Statement &statement)
{
    editor.select(statement.option);
    editor.fill(statement.typed);
    editor.clickEvaluate();
}

const QString NewReference = QStringLiteral("OptionNewReferenceStatement");
const QString GetMember = QStringLiteral("OptionGetMemberStatement");
const QString EvaluateMember = QStringLiteral("OptionSynchronousMemberEvaluationStatement");
const QString InvokeMember = QStringLiteral("OptionAsynchronousMemberEvaluationStatement");
const QString EvaluateString = QStringLiteral("OptionSynchronousStringEvaluationStatement");
const QString InvokeString = QStringLiteral("OptionAsynchronousStringEvaluationStatement");
} // namespace

// Each row pairs its statements with one expected message per statement, in order. In the
// walk-through, total holds 12, whose length is 2, and 12 * 2 joined to " apples" gives "24
// apples". The invoked division by zero still answers "Statement invocated"; its failure shows
// only when Qorve's failures and lasterror are read.
void TestEndToEnd::statementsRunInTheEngine_data()
{
    QTest::addColumn<QList<Statement>>("statements");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a new reference set to 5 reads back as 5") << QList<Statement> {
        { NewReference, { "x", "", "", "" } }, { EvaluateMember, { "x", "set", "<5>", "x" } },
        { GetMember, { "x", "value", "", "x" } }
    } << QStringList { "New reference created", "Evaluation result: <5>", "Member value: <5>" };
    // Invoking answers without a value, so only the read that follows can show that x became 7.
    QTest::newRow("an invoked statement is seen by the next one") << QList<Statement> {
        { NewReference, { "x", "", "", "" } }, { InvokeMember, { "x", "set", "<7>", "" } },
        { GetMember, { "x", "value", "", "x" } }
    } << QStringList { "New reference created", "Statement invocated", "Member value: <7>" };
    // With x as the object, "this" stands for its value: 12 + 3 gives 15.
    QTest::newRow("a string evaluation reads the object as this")
        << QList<Statement> { { NewReference, { "x", "", "", "" } },
               { EvaluateMember, { "x", "set", "<12>", "" } },
               { EvaluateString, { "x", "", "this + 3", "" } } }
        << QStringList { "New reference created", "Evaluation result: <12>",
               "Evaluation result: <15>" };
    // The program assigns 4 * 5 to x and then joins "!" to it without assigning. The read gives
    // 20, not "20!", so only the assignment changed x.
    QTest::newRow("an invoked program is seen by the next statement")
        << QList<Statement> { { NewReference, { "x", "", "", "" } },
               { InvokeString, { "x", "", "x := 4 * 5;\nx & <!>", "" } },
               { GetMember, { "x", "value", "", "x" } } }
        << QStringList { "New reference created", "Statement invocated", "Member value: <20>" };
    // qorve-editor(1) teaches these steps; its answers must stay the engine's.
    QTest::newRow("the manual's walk-through")
        << QList<Statement> { { NewReference, { "total", "", "", "" } },
               { EvaluateMember, { "total", "set", "<12>", "" } },
               { EvaluateMember, { "<0.1>", "+", "<0.2>", "" } },
               { GetMember, { "total", "length", "", "" } },
               { NewReference, { "answer", "", "", "" } },
               { GetMember, { "total", "length", "", "answer" } },
               { EvaluateString, { "total", "", "answer := this * 2; answer & < apples>", "" } },
               { InvokeString, { "total", "", "answer := this / 0", "" } },
               { GetMember, { "Qorve", "failures", "", "answer" } },
               { GetMember, { "Qorve", "lasterror", "", "answer" } } }
        << QStringList { "New reference created", "Evaluation result: <12>",
               "Evaluation result: <0.3>", "ERROR: Result name not indicated",
               "New reference created", "Member value: <2>", "Evaluation result: <24 apples>",
               "Statement invocated", "Member value: <1>",
               "Member value: <Cannot divide by zero>" };
    // The third step names x as its result, yet the color field set before it is still listed by
    // the fourth.
    QTest::newRow("Qorve lists the references made and a reference's fields")
        << QList<Statement> { { NewReference, { "x", "", "", "" } },
               { EvaluateMember, { "x", "color", "<red>", "" } },
               { GetMember, { "Qorve", "references", "", "x" } },
               { EvaluateMember, { "Qorve", "fields", "<x>", "" } } }
        << QStringList { "New reference created", "Evaluation result: <red>", "Member value: <x>",
               "Evaluation result: <color = <red>>" };
}

void TestEndToEnd::statementsRunInTheEngine()
{
    QFETCH(QList<Statement>, statements);
    QFETCH(QStringList, messages);

    EditorUnderTest editor(foundations::createQorveVM);
    QVERIFY(editor.open());
    QCOMPARE(editor.messages().texts(), QStringList {}); // the engine was created
    for (const Statement &statement : statements)
        evaluate(editor, statement);
    // Comparing the whole list at the end catches a missing, extra or misplaced box as well as a
    // wrong text.
    QCOMPARE(editor.messages().texts(), messages);
}

void TestEndToEnd::unknownReferenceFailsAndTheFormStaysUsable()
{
    EditorUnderTest editor(foundations::createQorveVM);
    QVERIFY(editor.open());
    QCOMPARE(editor.messages().texts(), QStringList {});

    const Fields unknown { "nobody", "value", "", "r" };
    evaluate(editor, { GetMember, unknown });
    const QStringList failure = editor.messages().texts();
    // Must precede constFirst() below, which needs a non-empty list; a failed comparison leaves
    // the test here.
    QCOMPARE(failure.size(), 1);
    // Only the prefix is fixed; the engine's own wording after it may change without breaking the
    // test.
    QVERIFY2(failure.constFirst().startsWith(QStringLiteral("ERROR: GetMember failed: ")),
        qPrintable(QStringLiteral("the failure shows as: ") + failure.constFirst()));
    QCOMPARE(editor.fields(), unknown);
    QCOMPARE(editor.selectedOption(), GetMember);

    editor.messages().clear();
    evaluate(editor, { NewReference, { "nobody", "", "", "" } });
    // The reference exists by now, so the error comes from the empty Result field alone.
    evaluate(editor, { GetMember, { "nobody", "value", "", "" } });
    QCOMPARE(editor.messages().texts(),
        (QStringList { "New reference created", "ERROR: Result name not indicated" }));
    editor.messages().clear();
    evaluate(editor, { GetMember, { "nobody", "value", "", "nobody" } });
    QCOMPARE(editor.messages().texts(), QStringList { "Member value: <>" });
}

// About two seconds of arithmetic: a 983,040-digit number squared eight times.
static QString longProgram()
{
    // Thirty nines doubled fifteen times make 30 * 32768 = 983,040 digits. The products are not
    // assigned, so y keeps its size and each multiplication costs about the same.
    QString program = QStringLiteral("y := <999999999999999999999999999999>;");
    for (int i = 0; i < 15; ++i)
        program += QStringLiteral(" y := y & y;");
    for (int i = 0; i < 8; ++i)
        program += QStringLiteral(" y * y;");
    return program + QStringLiteral(" <done>");
}

// The close box during the call ends the program's loop at once, with no box; the window's
// engine then goes with it (an engine that can stop ends the statement there).
void TestEndToEnd::closingDuringALongStatementEndsTheProgramSilently()
{
    // Held by pointer so that the window and its engine can be destroyed inside the test, after
    // the loop has ended.
    auto editor = std::make_unique<EditorUnderTest>(foundations::createQorveVM);
    QVERIFY(editor->open());
    evaluate(*editor, { NewReference, { "y", "", "", "" } });
    editor->messages().clear();
    editor->select(EvaluateString);
    editor->fill({ "y", "", longProgram(), "" });

    // Queued so that the click happens inside exec() below; clicked directly, the call would run
    // before there was a loop for the close to end.
    QTimer::singleShot(0, &editor->form(), [&] { editor->clickEvaluate(); });
    QTimer busy; // the busy cursor: the call is under way and the window served
    connect(&busy, &QTimer::timeout, &editor->form(), [&] {
        // Until the cursor changes, the evaluation has not begun, and closing then would test an
        // idle window. The timer simply looks again 5 ms later.
        if (!QGuiApplication::overrideCursor())
            return;
        busy.stop();
        editor->form().windowHandle()->close();
    });
    busy.start(5);
    // should the close not end the loop, this does, and the checks below say so
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });

    // Zero means the loop ended because the window closed; the fallback timer would make it 1.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(editor->messages().texts(), QStringList {});
    // Still empty, so the interrupted statement left no result behind in the form.
    QCOMPARE(FormMainProbe::statementResult(editor->form()), QString());
    editor.reset();
}
QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
