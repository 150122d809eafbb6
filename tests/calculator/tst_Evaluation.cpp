// SPDX-License-Identifier: MIT
// Operators, = and 1/x against the recording fake engine: the exact texts of each request,
// how answers are unwrapped, what Load sends, and the state left by every kind of failure.
#include "CalculatorUnderTest.h"

#include <QLineEdit>
#include <QTest>

using calculator::CalculatorState;
using calculator::CalculatorUnderTest;
using calculator::FormMainProbe;
using calculator::request;
using calculator::Requests;

// Plays keys against a scripted engine and compares what was sent, shown, stored and reported. The
// engine does no arithmetic, so a row can pair keys with an answer that no calculation would give,
// which separates the form's handling of text from the engine's results. The data tables hold the
// cases, and the slots of the same name build a new calculator for each row. Failures are scripted
// by operation name, or by a factory that throws, and the state left behind is checked as closely
// as after a success.
class EvaluationTest : public QObject {
    Q_OBJECT

private slots:
    void loadMakesTheResultReferenceOnce();
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void longAnswersKeepTheirSizeInView_data();
    void longAnswersKeepTheirSizeInView();
    void failures_data();
    void failures();
    void failedResultCanBeRetried();
};

namespace {
// These name the two flags at the end of a CalculatorState, NewNumber and then DecimalPoint. "Set,
// Clear" is thus the state at start-up, when the next digit begins a new number.
constexpr bool Set = true;
constexpr bool Clear = false;
const QString ResultName = QStringLiteral("QorveCalculatorResult");

// Serves the failure texts of tests that compare requests with ==. A request reads as [<5>, </>,
// <2>, QorveCalculatorResult], and an empty list as (none), so that it can't be mistaken for a
// blank message.
QString describe(const Requests &requests)
{
    QStringList lines;
    for (const QStringList &texts : requests)
        lines << QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
    return lines.isEmpty() ? QStringLiteral("(none)") : lines.join(QLatin1Char(' '));
}
} // namespace

void EvaluationTest::loadMakesTheResultReferenceOnce()
{
    CalculatorUnderTest calculator;
    // The whole call list is compared, so a second NewReference or an early evaluation would fail
    // here as well.
    const QList<testsupport::EngineCall> expected { { "NewReference", { ResultName } } };
    QCOMPARE(calculator.script().calls, expected);
    QVERIFY(FormMainProbe::holdsEngine(calculator.form()));
    QCOMPARE(calculator.messages(), QStringList());
    QCOMPARE(calculator.state(), (CalculatorState { "0", "", "", "", Set, Clear }));
}

// Rows that press = twice script the first answer, because the second request is built from it.
// The other rows look only at what is sent and need no answer.
void EvaluationTest::requests_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Requests>("expected");

    const QStringList none;
    const QStringList fifteen { "<15>" };
    // With no operator pending, object and member go out as empty literals and the number travels
    // alone in the params.
    QTest::newRow("= at start-up sends the 0 shown")
        << none << "=" << Requests { request("<>", "<>", "<0>") };
    QTest::newRow("12 = sends the number alone")
        << none << "1 2 =" << Requests { request("<>", "<>", "<12>") };
    QTest::newRow("+ 5 = takes 0 as the first operand")
        << none << "+ 5 =" << Requests { request("<0>", "<+>", "<5>") };
    QTest::newRow("5 + = uses the display twice")
        << none << "5 + =" << Requests { request("<5>", "<+>", "<5>") };
    // The * comes before any new digit, so it replaces the + while 5 stays the first operand.
    QTest::newRow("5 + * 2 = the second operator wins")
        << none << "5 + * 2 =" << Requests { request("<5>", "<*>", "<2>") };
    // The second + stores the 3 on display over the earlier 2 without asking the engine, so one
    // request goes out, for 3 + 4.
    QTest::newRow("2 + 3 + 4 = keeps no running total")
        << none << "2 + 3 + 4 =" << Requests { request("<3>", "<+>", "<4>") };
    QTest::newRow("an operator after an answer goes on from it")
        << fifteen << "1 2 + 3 = * 2 ="
        << Requests { request("<12>", "<+>", "<3>"), request("<15>", "<*>", "<2>") };
    // The first = clears the operands and the operator, which leaves the second with just the
    // shown 15; the + 3 is not repeated.
    QTest::newRow("= twice sends the answer alone")
        << fifteen
        << "1 2 + 3 = =" << Requests { request("<12>", "<+>", "<3>"), request("<>", "<>", "<15>") };
    // The number on display becomes the divisor: 1 and / take the place of 5 and +, and 4 is sent
    // as the second operand.
    QTest::newRow("1/x drops a pending operation")
        << none << "5 + 4 1/x" << Requests { request("<1>", "</>", "<4>") };
    QTest::newRow("1/x on 0 is sent as it is")
        << none << "1/x" << Requests { request("<1>", "</>", "<0>") };
    QTest::newRow("-5 goes out unchanged")
        << none << "5 +/- + 1 =" << Requests { request("<-5>", "<+>", "<1>") };
    // The display text is sent as typed, with its trailing point, and making a number of it is
    // left to the engine.
    QTest::newRow("5. goes out unchanged")
        << none << "5 . - 1 =" << Requests { request("<5.>", "<->", "<1>") };
    QTest::newRow("% is sent as its member")
        << none << "7 % 2 =" << Requests { request("<7>", "<%>", "<2>") };
    QTest::newRow("/ is sent as its member")
        << none << "8 / 2 =" << Requests { request("<8>", "</>", "<2>") };
    // C also puts the display back to 0, so = sends the same request as at start-up.
    QTest::newRow("C drops the pending operation")
        << none << "5 + 3 C =" << Requests { request("<>", "<>", "<0>") };
}

void EvaluationTest::requests()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, keys);
    QFETCH(Requests, expected);

    CalculatorUnderTest calculator(answers);
    QVERIFY(calculator.press(keys));
    const Requests sent = calculator.evaluations();
    QVERIFY2(sent == expected,
        qPrintable(QStringLiteral("sent %1, expected %2").arg(describe(sent), describe(expected))));
    // This counts operations of every kind, so a stray one that evaluations() filters out is
    // noticed too.
    QCOMPARE(calculator.script().calls.size(), expected.size() + 1); // and the NewReference
}

// The rule under test is that the first and last characters are dropped without a look at what
// they are. Hence "<15>" shows 15, and "150" shows 5.
void EvaluationTest::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("display");

    // A QLineEdit cuts its text at 32767 characters unless its limit is raised, and 40000 digits
    // lie past that.
    const QString longNumber(40000, QLatin1Char('7'));
    QTest::newRow("<15> shows 15") << "<15>"
                                   << "15";
    QTest::newRow("<-0.5> shows -0.5") << "<-0.5>"
                                       << "-0.5";
    QTest::newRow("e-notation is shown as it comes") << "<3.3333333333333333333333333333333e+49>"
                                                     << "3.3333333333333333333333333333333e+49";
    QTest::newRow("<> leaves the display empty") << "<>"
                                                 << "";
    QTest::newRow("150 loses its outer characters all the same") << "150"
                                                                 << "5";
    // There is just one character for both ends to drop, so the shortening has to stop at an empty
    // text.
    QTest::newRow("a one-character answer leaves the display empty") << "7"
                                                                     << "";
    QTest::newRow("an empty answer leaves the display empty") << ""
                                                              << "";
    // Each outer character takes four UTF-8 bytes and two UTF-16 units; dropping one unit at each
    // end would leave half a pair beside the 5. The literal is split before the 5 because a hex
    // escape would take that digit in as part of itself.
    QTest::newRow("outer characters beyond the basic plane go whole") << QString::fromUtf8(
        "\xF0\x9D\x9F\x8F"
        "5\xF0\x9D\x9F\x90") << "5";
    QTest::newRow("a long answer is shown whole") << "<" + longNumber + ">" << longNumber;
}

// Every answer leaves the state as Clear does, whatever was pending or typed before.
void EvaluationTest::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, display);

    CalculatorUnderTest calculator({ answer });
    // These keys fill each field before the answer comes: 1 and + are pending, 2.5 is typed,
    // NewNumber is clear and DecimalPoint is set. A field that the answer failed to reset would
    // therefore show.
    QVERIFY(calculator.press(QStringLiteral("1 + 2 . 5 =")));
    QCOMPARE(calculator.state(), (CalculatorState { display, "", "", "", Set, Clear }));
    QCOMPARE(calculator.messages(), QStringList());
}

// A line edit scrolls to keep its cursor in view, so the cursor decides which end of a long text
// is seen. At the start it shows the sign and leading digits, which give a plain number's size;
// for e-notation it belongs at the end, where the exponent is.
void EvaluationTest::longAnswersKeepTheirSizeInView_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("fromTheStart");

    const QString third = QStringLiteral("0.33333333333333333333333333333333");
    const QString nines(60, QLatin1Char('9'));
    const QString quotient = QStringLiteral("3.3333333333333333333333333333333e+49");
    QTest::newRow("1/3 shows 0.333, not 333") << "<" + third + ">"
                                              << "=" << third << true;
    QTest::newRow("a long integer shows its leading digits") << "<" + nines + ">"
                                                             << "=" << nines << true;
    QTest::newRow("e-notation shows its exponent") << "<" + quotient + ">"
                                                   << "=" << quotient << false;
    QTest::newRow("the sign key on a long answer shows the sign") << "<" + nines + ">"
                                                                  << "= +/-"
                                                                  << "-" + nines << true;
    // No = is pressed in this row, so the scripted answer goes unused and the long text comes from
    // thirty typed digits.
    QTest::newRow("the sign key on a long entry shows the sign")
        << "" << QStringList(30, QStringLiteral("9")).join(QLatin1Char(' ')) + " +/-"
        << "-" + QString(30, QLatin1Char('9')) << true;
    // Changing the sign rewrites the text, after which the cursor must again be at the end, not at
    // the new minus.
    QTest::newRow("the sign key on e-notation still shows its exponent") << "<" + quotient + ">"
                                                                         << "= +/-"
                                                                         << "-" + quotient << false;
}

void EvaluationTest::longAnswersKeepTheirSizeInView()
{
    QFETCH(QString, answer);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(bool, fromTheStart);

    CalculatorUnderTest calculator({ answer });
    QVERIFY(calculator.press(keys));
    auto *shown = calculator.form().findChild<QLineEdit *>(QStringLiteral("TextDisplay"));
    QCOMPARE(shown->text(), display);
    // A position equal to the text's length is behind the last character. The cast gives both
    // sides of the comparison the type int.
    QCOMPARE(shown->cursorPosition(), fromTheStart ? 0 : int(display.size()));
}

// The failing column names operations that the fake engine refuses, while creationFails leaves the
// form with no engine at all. The last column lists the operations that reached the engine,
// refused ones included.
void EvaluationTest::failures_data()
{
    QTest::addColumn<bool>("creationFails");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<CalculatorState>("expected");
    QTest::addColumn<bool>("holdsEngine");
    QTest::addColumn<QStringList>("operations");

    const QStringList evaluate { "EvaluateMember" };
    const QStringList loadThenEvaluate { "NewReference", "EvaluateMember" };
    const QString evaluateFailed = QStringLiteral("ERROR: EvaluateMember failed: Scripted failure");
    // = has copied the 0 into SecondOperand, and the failure clears nothing, so 5 / can be
    // completed with another number.
    QTest::newRow("a failed = keeps 5 / pending and the display")
        << false << evaluate << "5 / 0 =" << QStringList { evaluateFailed }
        << CalculatorState { "0", "5", "0", "/", Clear, Clear } << true << loadThenEvaluate;
    // The entry stays open as typed: display 1.5, NewNumber clear, and DecimalPoint still set to
    // match the point on display.
    QTest::newRow("a failed = after a point keeps the point flag")
        << false << evaluate << "5 + 1 . 5 =" << QStringList { evaluateFailed }
        << CalculatorState { "1.5", "5", "1.5", "+", Clear, Set } << true << loadThenEvaluate;
    // The 5 and + that 1/x replaced do not come back after the failure; the fields hold 1 / 4, as
    // they were sent.
    QTest::newRow("a failed 1/x leaves 1 / pending")
        << false << evaluate << "5 + 4 1/x" << QStringList { evaluateFailed }
        << CalculatorState { "4", "1", "4", "/", Clear, Clear } << true << loadThenEvaluate;
    // The engine was made before NewReference was refused, so the form still holds it. With no =
    // among the keys, nothing else is asked of it.
    QTest::newRow("a failed NewReference keeps the engine and entry works")
        << false << QStringList { "NewReference" } << "1 2"
        << QStringList { "ERROR: NewReference failed: Scripted failure" }
        << CalculatorState { "12", "", "", "", Clear, Clear } << true
        << QStringList { "NewReference" };
    // Operators work on the form's own fields: 12 and + are stored without an engine, and
    // SecondOperand stays empty because = is not pressed.
    QTest::newRow("a failed creation leaves entry working")
        << true << QStringList {} << "1 2 + 3"
        << QStringList { "ERROR: Create failed: No component here." }
        << CalculatorState { "3", "12", "", "+", Clear, Clear } << false << QStringList {};
    // The first message comes from loading and the second from =. SecondOperand is 12 all the
    // same, so = fills it even when no engine can take the request, and the list of operations
    // stays empty.
    QTest::newRow("after a failed creation = says the engine is not available")
        << true << QStringList {} << "1 2 ="
        << QStringList { "ERROR: Create failed: No component here.",
               "ERROR: EvaluateMember failed: The engine is not available." }
        << CalculatorState { "12", "", "12", "", Clear, Clear } << false << QStringList {};
}

void EvaluationTest::failures()
{
    QFETCH(bool, creationFails);
    QFETCH(QStringList, failing);
    QFETCH(QString, keys);
    QFETCH(QStringList, messages);
    QFETCH(CalculatorState, expected);
    QFETCH(bool, holdsEngine);
    QFETCH(QStringList, operations);

    CalculatorUnderTest calculator(
        {}, QSet<QString>(failing.begin(), failing.end()), creationFails);
    QVERIFY(calculator.press(keys));
    QCOMPARE(calculator.messages(), messages);
    // Every row expects at least one message and the texts have just been compared, so this loop
    // can't pass by having nothing to check.
    for (const testsupport::CaughtMessage &message : calculator.messageCatcher().messages())
        QCOMPARE(message.title, QStringLiteral("Qorve Calculator"));
    QCOMPARE(calculator.state(), expected);
    QCOMPARE(FormMainProbe::holdsEngine(calculator.form()), holdsEngine);
    QCOMPARE(calculator.operations(), operations);
}

void EvaluationTest::failedResultCanBeRetried()
{
    CalculatorUnderTest calculator({ "<2.5>" });
    // Set after construction, when loading has already made its NewReference; the script is shared
    // with the engine, so the change takes effect on the next call.
    calculator.script().failing.insert(QStringLiteral("EvaluateMember"));
    QVERIFY(calculator.press(QStringLiteral("5 / 0 =")));
    calculator.script().failing.clear();
    QVERIFY(calculator.press(QStringLiteral("2 =")));
    const Requests sent = calculator.evaluations();
    // The retry sends <2>, not <02>: the new digit replaces the lone 0 although NewNumber is clear
    // after the failure. The pending 5 / goes out again without being retyped.
    const Requests expected { request("<5>", "</>", "<0>"), request("<5>", "</>", "<2>") };
    QVERIFY2(sent == expected,
        qPrintable(QStringLiteral("sent %1, expected %2").arg(describe(sent), describe(expected))));
    // Once the retry succeeds the pending operation is gone, just as after an = that worked the
    // first time.
    QCOMPARE(calculator.state(), (CalculatorState { "2.5", "", "", "", Set, Clear }));
}

QTEST_MAIN(EvaluationTest)
#include "tst_Evaluation.moc"
