// The calculator with the real engine component, found by class identity beside the test.
#include "FormMainProbe.h"
#include "MessageCatcher.h"

#include <QTest>

using calculator::CalculatorState;
using calculator::FormMain;
using calculator::FormMainProbe;

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calculations_data();
    void calculations();
    void divisionByZeroIsReportedAndKeepsTheCalculation();
};

void EndToEndTest::initTestCase()
{
#if !QORVE_ENGINE_PLUGIN_BUILT
    QSKIP("This build has no engine plugin yet.");
#endif
}

void EndToEndTest::calculations_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("12 + 3 = shows 15") << "1 2 + 3 ="
                                       << "15";
    QTest::newRow("0.1 + 0.2 = is exact") << "0 . 1 + 0 . 2 ="
                                          << "0.3";
    QTest::newRow("1 / 3 = shows 32 digits") << "1 / 3 ="
                                             << "0.33333333333333333333333333333333";
    QTest::newRow("7.5 % 2 = shows 1.5") << "7 . 5 % 2 ="
                                         << "1.5";
    QTest::newRow("1/x of 4 shows 0.25") << "4 1/x"
                                         << "0.25";
    QTest::newRow("a negated answer goes on") << "2 - 5 = +/- * 3 ="
                                              << "9";
    QTest::newRow("= on its own shows the number") << "4 2 ="
                                                   << "42";
}

void EndToEndTest::calculations()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);

    testsupport::MessageCatcher messages;
    FormMain form;
    form.show();
    QVERIFY(FormMainProbe::press(form, keys));
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(FormMainProbe::state(form), (CalculatorState { display, "", "", "", true, false }));
}

void EndToEndTest::divisionByZeroIsReportedAndKeepsTheCalculation()
{
    testsupport::MessageCatcher messages;
    FormMain form;
    form.show();
    QVERIFY(FormMainProbe::press(form, QStringLiteral("5 / 0 =")));
    QCOMPARE(messages.texts(),
        QStringList { QStringLiteral("ERROR: EvaluateMember failed: Cannot divide by zero") });
    QCOMPARE(FormMainProbe::state(form), (CalculatorState { "0", "5", "0", "/", false, false }));
    QVERIFY(FormMainProbe::press(form, QStringLiteral("2 =")));
    QCOMPARE(FormMainProbe::state(form), (CalculatorState { "2.5", "", "", "", true, false }));
    QCOMPARE(messages.texts().size(), 1);
}

QTEST_MAIN(EndToEndTest)
#include "tst_EndToEnd.moc"
