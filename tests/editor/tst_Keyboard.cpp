// SPDX-License-Identifier: MIT
// The editor from the keyboard: Enter presses Evaluate (or the focused button), Ctrl+Enter
// breaks a line in Params, Esc ends the program, Tab follows the designed order.
#include "EditorUnderTest.h"

#include <QTest>
#include <QTimer>

#include <functional>

using editortest::EditorUnderTest;
using editortest::Fields;
using testsupport::EngineCall;

namespace {
// As the program runs: true when the application's event loop ends after the key, as it does
// once its last window has closed.
bool endsTheProgram(const std::function<void()> &pressKey)
{
    // Turns a program that ignores the key into exit code 1 after five seconds instead of a hang.
    // The timer is local, so once the loop has ended it is destroyed and cannot fire into a later
    // test.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    // Queued so that the key arrives while exec() is running; a quit requested before the loop
    // starts would be lost.
    QTimer::singleShot(0, qApp, pressKey);
    return QCoreApplication::exec() == 0;
}
} // namespace

// Sends key presses to the controls of an open editor and checks what they cause: engine calls,
// message boxes, field texts, focus, or the end of the program. Each run has its own window over
// the recording engine, so an empty call list proves that a key evaluated nothing. Keys that close
// the window go through endsTheProgram(), which needs a running event loop; the others are sent
// directly and checked at once.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void enterInAnEmptyObjectReportsIt();
    void enterPressesEvaluateFromEveryField_data();
    void enterPressesEvaluateFromEveryField();
    void enterOnClearClearsWithoutEvaluating();
    void enterOnExitEndsTheProgram();
    void ctrlEnterBreaksTheLineInParams();
    void escapeEndsTheProgram_data();
    void escapeEndsTheProgram();
    void tabFollowsTheDesignedOrder_data();
    void tabFollowsTheDesignedOrder();
    void arrowKeysSelectAnotherStatementType();
};

// Nothing is selected or typed first, so this covers the window as it opens. The error leaves the
// focus in the field that has to be filled, and the engine is not called.
void TestKeyboard::enterInAnEmptyObjectReportsIt()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.lineEdit(QStringLiteral("TextObject"))->setFocus();
    QTest::keyClick(editor.lineEdit(QStringLiteral("TextObject")), Qt::Key_Return);

    QCOMPARE(editor.messages().texts(), QStringList { "ERROR: Reference name not indicated" });
    QCOMPARE(editor.focusName(), QStringLiteral("TextObject"));
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
}

void TestKeyboard::enterPressesEvaluateFromEveryField_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Five controls with two keys each make ten rows. The main Enter key and the keypad's have
    // different key codes, so a handler that knows only one of them fails half the rows.
    for (const char *name : { "TextObject", "TextMember", "TextResult", "TextParams",
             "OptionSynchronousMemberEvaluationStatement" }) {
        QTest::addRow("Enter in %s", name) << name << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", name) << name << int(Qt::Key_Enter);
    }
}

void TestKeyboard::enterPressesEvaluateFromEveryField()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    // Selecting clicks the option and so moves the focus there; the control under test must
    // therefore get the focus afterwards.
    editor.select(QStringLiteral("OptionSynchronousMemberEvaluationStatement"));
    // Params holds a line break already, which shows that it reaches the engine unchanged.
    const Fields typed { "x", "+", "<1>\n<2>", "r" };
    editor.fill(typed);
    QWidget *focused = editor.control(focus);
    focused->setFocus();
    QTest::keyClick(
        focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Exactly one call is expected; a key handled both by the field and by the default button
    // would show up as two.
    QCOMPARE(editortest::describe(editor.engine().calls),
        QStringList {
            editortest::describe(EngineCall { "EvaluateMember", { "x", "+", "<1>\n<2>", "r" } }) });
    QCOMPARE(editor.messages().texts(), QStringList { "Statement evaluated" });
    // In Params, Enter must evaluate without also adding a line break to the text.
    QCOMPARE(editor.fields(), typed);
}

void TestKeyboard::enterOnClearClearsWithoutEvaluating()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    // All four fields are filled so that one left uncleared shows in the comparison.
    editor.fill({ "x", "m", "p", "r" });
    QPushButton *clear = editor.button(QStringLiteral("CommandClear"));
    clear->setFocus();
    // The focused button takes Enter ahead of Evaluate, the window's default button.
    QTest::keyClick(clear, Qt::Key_Return);

    QCOMPARE(editor.fields(), Fields {});
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
    QCOMPARE(editor.messages().texts(), QStringList {});
}

void TestKeyboard::enterOnExitEndsTheProgram()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    QPushButton *exit = editor.button(QStringLiteral("CommandExit"));
    exit->setFocus();

    // The key is passed as a function because it has to be pressed from inside the event loop.
    QVERIFY2(endsTheProgram([exit] { QTest::keyClick(exit, Qt::Key_Return); }),
        "the program is still running");
    QVERIFY2(!editor.form().isVisible(), "the window is still open");
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
}

void TestKeyboard::ctrlEnterBreaksTheLineInParams()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    QPlainTextEdit *params = editor.params();
    params->setFocus();
    QTest::keyClicks(params, QStringLiteral("a"));
    // Typing goes on after the break, so the expected text also shows that the cursor moved to the
    // new line.
    QTest::keyClick(params, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(params, QStringLiteral("b"));

    QCOMPARE(params->toPlainText(), QStringLiteral("a\nb"));
    QCOMPARE(editor.messages().texts(), QStringList {});
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
}

void TestKeyboard::escapeEndsTheProgram_data()
{
    QTest::addColumn<QString>("focus");
    // One row for each kind of control that might handle Esc itself: an option, a line edit, the
    // multi-line field and two buttons.
    for (const char *name : { "OptionNewReferenceStatement", "TextObject", "TextParams",
             "CommandClear", "CommandEvaluate" })
        QTest::addRow("Esc on %s", name) << name;
}

void TestKeyboard::escapeEndsTheProgram()
{
    QFETCH(QString, focus);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    // With text in every field, closing must still raise no box, such as a question about losing
    // the input.
    editor.fill({ "x", "m", "p", "r" });
    QWidget *focused = editor.control(focus);
    focused->setFocus();

    QVERIFY2(endsTheProgram([focused] { QTest::keyClick(focused, Qt::Key_Escape); }),
        "the program is still running");
    QVERIFY2(!editor.form().isVisible(), "the window is still open");
    QCOMPARE(editor.messages().texts(), QStringList {});
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
}

// Each chain has eight stops: the selected option, then the seven controls in rest. Only the
// option differs between rows, since the other five are not stops of their own.
void TestKeyboard::tabFollowsTheDesignedOrder_data()
{
    QTest::addColumn<QString>("statementType");
    const QStringList rest = { "TextObject", "TextMember", "TextResult", "TextParams",
        "CommandClear", "CommandEvaluate", "CommandExit" };
    QTest::addColumn<QStringList>("chain");
    for (const QString &option : { QStringLiteral("OptionNewReferenceStatement"),
             QStringLiteral("OptionAsynchronousMemberEvaluationStatement"),
             QStringLiteral("OptionAsynchronousStringEvaluationStatement") })
        QTest::addRow("entered at %s", qPrintable(option))
            << option << QStringList { option } + rest;
}

// Around the chain and back: the statement types are one stop, at the selected one.
void TestKeyboard::tabFollowsTheDesignedOrder()
{
    QFETCH(QString, statementType);
    QFETCH(QStringList, chain);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.select(statementType);
    QCOMPARE(editor.focusName(), statementType);

    QStringList forward { editor.focusName() };
    // Eight stops take eight Tabs to come round, which gives nine names with the first one
    // repeated at the end.
    for (qsizetype step = 0; step < chain.size(); ++step) {
        QTest::keyClick(editor.focused(), Qt::Key_Tab);
        forward << editor.focusName();
    }
    QCOMPARE(forward, chain + QStringList { chain.constFirst() });

    // Starts where the forward round ended, back at the selected option.
    QStringList backward { editor.focusName() };
    for (qsizetype step = 0; step < chain.size(); ++step) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
        QTest::keyClick(editor.focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << editor.focusName();
    }
    // Builds the expected way back: the option, then Exit, Evaluate, Clear and so on down to index
    // 0, which is the option again and closes the round.
    QStringList reversed { chain.constFirst() };
    for (qsizetype index = chain.size() - 1; index >= 0; --index)
        reversed << chain.at(index);
    QCOMPARE(backward, reversed);
    // Passing over the options with Tab must not change which one is selected.
    QCOMPARE(editor.selectedOption(), statementType);
}

void TestKeyboard::arrowKeysSelectAnotherStatementType()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    QCOMPARE(editor.focusName(), QStringLiteral("OptionNewReferenceStatement"));
    QTest::keyClick(editor.focused(), Qt::Key_Down);
    const QString moved = editor.focusName();
    // Any other option will do; the test does not fix which one Down reaches.
    QVERIFY2(moved != QStringLiteral("OptionNewReferenceStatement"),
        "Down did not move within the statement types");
    QCOMPARE(editor.selectedOption(), moved);

    // Leaving the group and coming back must land on the newly selected option, not on the first
    // one.
    QTest::keyClick(editor.focused(), Qt::Key_Tab);
    QTest::keyClick(editor.focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(editor.focusName(), moved);
}

QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
