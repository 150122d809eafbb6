// SPDX-License-Identifier: MIT
// Number entry through the real buttons: the display and the two flags after each key
// sequence, including on answers the fake engine gives.
#include "CalculatorUnderTest.h"

#include <QTest>

using calculator::CalculatorState;
using calculator::CalculatorUnderTest;

// Feeds space-separated keys to a CalculatorUnderTest and compares the whole resulting
// CalculatorState, so a wrong flag fails a test even where the display is right. One test carries
// a single calculator through a long sequence and checks it after each key. The table-driven pair
// builds a fresh calculator for each row, hands it that row's engine answers, presses the keys and
// compares only the end state. The last test looks at the length of an entry alone.
class NumberEntryTest : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void keySequence_data();
    void keySequence();
    void longEntryIsNeverCut();
};

namespace {
// Names for the last two fields of CalculatorState, NewNumber and DecimalPoint, which would
// otherwise read as bare true and false in the tables.
constexpr bool Set = true;
constexpr bool Clear = false;
} // namespace

void NumberEntryTest::workedExample()
{
    struct Step {
        const char *key;
        CalculatorState after;
    };
    // Each state builds on the one before, so steps can't be reordered. After "+" the point flag
    // is still Set from 12.5; the "3" that follows both replaces the display and clears that flag,
    // which is why the next "." is accepted.
    const Step steps[] = {
        { "C", { "0", "", "", "", Set, Clear } },
        { "1", { "1", "", "", "", Clear, Clear } },
        { "2", { "12", "", "", "", Clear, Clear } },
        { ".", { "12.", "", "", "", Clear, Set } },
        { "5", { "12.5", "", "", "", Clear, Set } },
        { ".", { "12.5", "", "", "", Clear, Set } },
        { "+/-", { "-12.5", "", "", "", Clear, Set } },
        { "7", { "-12.57", "", "", "", Clear, Set } },
        { "+", { "-12.57", "-12.57", "", "+", Set, Set } },
        { "3", { "3", "-12.57", "", "+", Clear, Clear } },
        { ".", { "3.", "-12.57", "", "+", Clear, Set } },
        { "2", { "3.2", "-12.57", "", "+", Clear, Set } },
        { "C", { "0", "", "", "", Set, Clear } },
    };
    CalculatorUnderTest calculator;
    QString typed;
    for (const Step &step : steps) {
        // Each key is added with a space in front, so the failure message, which has no space
        // after "after", reads "after C 1 2".
        typed += QLatin1Char(' ') + QLatin1String(step.key);
        QVERIFY(calculator.press(QLatin1String(step.key)));
        QVERIFY2(calculator.state() == step.after,
            qPrintable(QStringLiteral("after%1: %2 instead of %3")
                           .arg(typed, describe(calculator.state()), describe(step.after))));
    }
}

void NumberEntryTest::keySequence_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<CalculatorState>("expected");

    // For rows whose keys never ask the engine for a result.
    const QStringList none;
    // display, FirstOperand, SecondOperand, OperatorSymbol, NewNumber, DecimalPoint
    QTest::newRow("the window opens on 0, fresh")
        << none << "" << CalculatorState { "0", "", "", "", Set, Clear };
    QTest::newRow("0 on 0 stays 0")
        << none << "C 0 0" << CalculatorState { "0", "", "", "", Clear, Clear };
    QTest::newRow("0 0 7 shows 7")
        << none << "C 0 0 7" << CalculatorState { "7", "", "", "", Clear, Clear };
    QTest::newRow("zeros after a digit are kept")
        << none << "1 0 0" << CalculatorState { "100", "", "", "", Clear, Clear };
    QTest::newRow(". first shows 0.")
        << none << "C ." << CalculatorState { "0.", "", "", "", Clear, Set };
    QTest::newRow(". 0 shows 0.0")
        << none << "C . 0" << CalculatorState { "0.0", "", "", "", Clear, Set };
    QTest::newRow(". 0 0 7 shows 0.007")
        << none << "C . 0 0 7" << CalculatorState { "0.007", "", "", "", Clear, Set };
    QTest::newRow("a second point is ignored")
        << none << "1 . 2 . 3" << CalculatorState { "1.23", "", "", "", Clear, Set };
    QTest::newRow("a point after an operator begins 0.")
        << none << "5 + ." << CalculatorState { "0.", "5", "", "+", Clear, Set };
    // The flag is still Set when 3 is pressed. Were it not cleared by that digit, the second point
    // would be ignored and the display would end as 32.
    QTest::newRow("the second operand takes a point after the first did")
        << none << "0 . 5 + 3 . 2" << CalculatorState { "3.2", "0.5", "", "+", Clear, Set };
    QTest::newRow("an operator leaves the point flag as it was")
        << none << "1 . 5 +" << CalculatorState { "1.5", "1.5", "", "+", Set, Set };
    QTest::newRow("the sign key on 0 does nothing")
        << none << "+/-" << CalculatorState { "0", "", "", "", Set, Clear };
    QTest::newRow("the sign key on 0. gives -0.")
        << none << ". +/-" << CalculatorState { "-0.", "", "", "", Clear, Set };
    QTest::newRow("the sign key on -12.5 gives 12.5")
        << none << "1 2 . 5 +/- +/-" << CalculatorState { "12.5", "", "", "", Clear, Set };
    QTest::newRow("the sign key twice gives the same text")
        << none << "7 . 0 +/- +/-" << CalculatorState { "7.0", "", "", "", Clear, Set };
    QTest::newRow("a digit after the sign on -0. extends it")
        << none << ". +/- 5" << CalculatorState { "-0.5", "", "", "", Clear, Set };
    // NewNumber stays Set, so the -5 is still a value waiting to be replaced, and FirstOperand
    // keeps the 5 taken by the operator.
    QTest::newRow("the sign after an operator changes the display only")
        << none << "5 + +/-" << CalculatorState { "-5", "5", "", "+", Set, Clear };
    QTest::newRow("a digit then replaces the negated operand")
        << none << "5 + +/- 3" << CalculatorState { "3", "5", "", "+", Clear, Clear };
    QTest::newRow("C during a calculation empties it")
        << none << "5 + 3 C" << CalculatorState { "0", "", "", "", Set, Clear };

    // The text between the angle brackets is what reaches the display: "<15>" shows 15 and "<>"
    // shows nothing.
    const QStringList fifteen { "<15>" };
    QTest::newRow("the sign key negates an answer")
        << fifteen << "1 2 + 3 = +/-" << CalculatorState { "-15", "", "", "", Set, Clear };
    // The operator reads the display and not the engine's answer, so the sign change made in
    // between is carried into FirstOperand.
    QTest::newRow("an operator takes the negated answer")
        << fifteen << "1 2 + 3 = +/- *" << CalculatorState { "-15", "-15", "", "*", Set, Clear };
    QTest::newRow("a digit replaces an answer")
        << fifteen << "1 2 + 3 = 4" << CalculatorState { "4", "", "", "", Clear, Clear };
    QTest::newRow("a point replaces an answer with 0.")
        << fifteen << "1 2 + 3 = ." << CalculatorState { "0.", "", "", "", Clear, Set };
    // The sign key works on text: it puts a minus in front or takes one away, with no check that
    // digits follow. Only a plain 0 is left alone.
    QTest::newRow("the sign key on an empty display gives -")
        << QStringList { "<>" } << "= +/-" << CalculatorState { "-", "", "", "", Set, Clear };
    QTest::newRow("the sign key on - alone empties it")
        << QStringList { "<->" } << "= +/-" << CalculatorState { "", "", "", "", Set, Clear };
}

void NumberEntryTest::keySequence()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, keys);
    QFETCH(CalculatorState, expected);

    CalculatorUnderTest calculator(answers);
    // A press that fails ends the row here, before a half-typed state is compared.
    QVERIFY(calculator.press(keys));
    QCOMPARE(calculator.state(), expected);
}

void NumberEntryTest::longEntryIsNeverCut()
{
    CalculatorUnderTest calculator;
    // A 500-digit number overflows a double, so this passes only while the entry is kept as text.
    const int digits = 500;
    for (int typed = 0; typed < digits; ++typed)
        QVERIFY(calculator.press(QStringLiteral("9")));
    QCOMPARE(calculator.state().display, QString(digits, QLatin1Char('9')));
}

// The generated main creates a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(NumberEntryTest)
#include "tst_NumberEntry.moc"
