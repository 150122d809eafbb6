// SPDX-License-Identifier: MIT
// The calculator with the real engine component, found by class identity beside the test.
#include "FormMainProbe.h"
#include "MessageCatcher.h"

#include <QTest>

using calculator::CalculatorState;
using calculator::FormMain;
using calculator::FormMainProbe;

// Types keys into a calculator that uses the real engine and checks display, fields and message
// boxes together. Each row gets a fresh form, so nothing carries over between rows. Sums that
// succeed must end silently with the operands cleared, while a division by zero must give one
// message and leave a state from which the next keys finish the calculation.
class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void calculations_data();
    void calculations();
    void divisionByZeroIsReportedAndKeepsTheCalculation_data();
    void divisionByZeroIsReportedAndKeepsTheCalculation();
};

void EndToEndTest::calculations_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("12 + 3 = shows 15") << "1 2 + 3 ="
                                       << "15";
    // Binary doubles would give 0.30000000000000004 here, so this row holds only with decimal
    // arithmetic.
    QTest::newRow("0.1 + 0.2 = is exact") << "0 . 1 + 0 . 2 ="
                                          << "0.3";
    QTest::newRow("1 / 3 = shows 32 digits") << "1 / 3 ="
                                             << "0.33333333333333333333333333333333";
    QTest::newRow("7.5 % 2 = shows 1.5") << "7 . 5 % 2 ="
                                         << "1.5";
    QTest::newRow("1/x of 4 shows 0.25") << "4 1/x"
                                         << "0.25";
    // 2 - 5 gives -3, the sign key turns the shown answer into 3, and 3 * 3 is 9.
    QTest::newRow("a negated answer goes on") << "2 - 5 = +/- * 3 ="
                                              << "9";
    QTest::newRow("= on its own shows the number") << "4 2 ="
                                                   << "42";
    QTest::newRow("= at start-up shows 0") << "="
                                           << "0";
    QTest::newRow("5 + = adds the display to itself") << "5 + ="
                                                      << "10";
    // qorve-calculator(1) warns of the first and shows the second as the way to chain.
    QTest::newRow("2 + 3 - 1 = drops the pending 2 +") << "2 + 3 - 1 ="
                                                       << "2";
    // The first = gives 5, which - takes as its first operand: 5 - 1 is 4.
    QTest::newRow("2 + 3 = - 1 = chains through =") << "2 + 3 = - 1 ="
                                                    << "4";
    // The zeros are joined with spaces because press() splits there; 1 and fifty zeros make 1e50,
    // a third of which is 3.33...e+49.
    const QString fifty = QStringList(50, QStringLiteral("0")).join(QLatin1Char(' '));
    QTest::newRow("a huge quotient comes in e-notation") << "1 " + fifty + " / 3 ="
                                                         << "3.3333333333333333333333333333333e+49";
}

void EndToEndTest::calculations()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);

    // Made before the form, so that a message raised while the form loads is caught too.
    testsupport::MessageCatcher messages;
    FormMain form;
    form.show();
    QVERIFY(FormMainProbe::press(form, keys));
    QCOMPARE(messages.texts(), QStringList());
    // The parentheses keep the macro from taking the commas in the braces as its own.
    QCOMPARE(FormMainProbe::state(form), (CalculatorState { display, "", "", "", true, false }));
}

void EndToEndTest::divisionByZeroIsReportedAndKeepsTheCalculation_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<CalculatorState>("afterFailure");
    QTest::addColumn<QString>("thenKeys");
    QTest::addColumn<QString>("thenDisplay");

    // The typed 0 stays as SecondOperand after the failure, and 5 / is still pending; the 2 then
    // takes its place, and 5 / 2 is 2.5.
    QTest::newRow("5 / 0 = keeps 5 / pending, then 2 = gives 2.5")
        << "5 / 0 =" << CalculatorState { "0", "5", "0", "/", false, false } << "2 ="
        << "2.5";
    // NewNumber is still set here, unlike above, because the 0 was on display from the start and
    // no digit was typed.
    QTest::newRow("1/x on 0 leaves 1 / pending, then 4 = gives 0.25")
        << "1/x" << CalculatorState { "0", "1", "0", "/", true, false } << "4 ="
        << "0.25";
}

void EndToEndTest::divisionByZeroIsReportedAndKeepsTheCalculation()
{
    QFETCH(QString, keys);
    QFETCH(CalculatorState, afterFailure);
    QFETCH(QString, thenKeys);
    QFETCH(QString, thenDisplay);

    testsupport::MessageCatcher messages;
    FormMain form;
    form.show();
    QVERIFY(FormMainProbe::press(form, keys));
    QCOMPARE(messages.texts(),
        QStringList { QStringLiteral("ERROR: EvaluateMember failed: Cannot divide by zero") });
    QCOMPARE(FormMainProbe::state(form), afterFailure);
    QVERIFY(FormMainProbe::press(form, thenKeys));
    QCOMPARE(
        FormMainProbe::state(form), (CalculatorState { thenDisplay, "", "", "", true, false }));
    // The catcher keeps the first message, so a count of one shows that the second = reported
    // nothing.
    QCOMPARE(messages.texts().size(), 1);
}

QTEST_MAIN(EndToEndTest)
#include "tst_EndToEnd.moc"
