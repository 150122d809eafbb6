// SPDX-License-Identifier: MIT
// Reads the calculator's state and clicks its buttons by the captions a user reads.
#include "FormMainProbe.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace calculator {

namespace {
// Drives the form through its widgets and reads it back as a value. Each caption is looked up as
// an object name, and the child button of that name gets a real mouse click, so signals and slots
// run as for a user. The form's fields and display text are copied into a CalculatorState, which
// is put into words when a comparison fails.
QString shown(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString flag(bool value)
{
    return value ? QStringLiteral("set") : QStringLiteral("clear");
}

const QHash<QString, QString> &buttonOfCaption()
{
    static const QHash<QString, QString> buttons = {
        { "0", "CommandNumber0" },
        { "1", "CommandNumber1" },
        { "2", "CommandNumber2" },
        { "3", "CommandNumber3" },
        { "4", "CommandNumber4" },
        { "5", "CommandNumber5" },
        { "6", "CommandNumber6" },
        { "7", "CommandNumber7" },
        { "8", "CommandNumber8" },
        { "9", "CommandNumber9" },
        { ".", "CommandDot" },
        { "+/-", "CommandChangeSign" },
        { "C", "CommandClear" },
        { "+", "CommandAdd" },
        { "-", "CommandSubtract" },
        { "*", "CommandMultiply" },
        { "/", "CommandDivide" },
        { "%", "CommandModulus" },
        { "=", "CommandResult" },
        { "1/x", "CommandReverse" },
    };
    return buttons;
}
} // namespace

QString describe(const CalculatorState &state)
{
    return QStringLiteral("display %1, FirstOperand %2, OperatorSymbol %3, SecondOperand %4, "
                          "NewNumber %5, DecimalPoint %6")
        .arg(shown(state.display), shown(state.firstOperand), shown(state.operatorSymbol),
            shown(state.secondOperand), flag(state.newNumber), flag(state.decimalPoint));
}

char *toString(const CalculatorState &state)
{
    // QTest frees this string with delete[], which qstrdup's allocation fits; the converted bytes
    // themselves are gone at the end of the statement.
    return qstrdup(describe(state).toUtf8().constData());
}

CalculatorState FormMainProbe::state(const FormMain &form)
{
    // by name, as a user finds it: the form's generated header is the window module's own
    const auto *display = form.findChild<QLineEdit *>(QStringLiteral("TextDisplay"));
    // Values follow the struct's order, with SecondOperand before OperatorSymbol, while describe()
    // prints the operator between the operands.
    return { display ? display->text() : QStringLiteral("(no display)"), form.FirstOperand,
        form.SecondOperand, form.OperatorSymbol, form.NewNumber, form.DecimalPoint };
}

bool FormMainProbe::press(FormMain &form, const QString &keys)
{
    // Splitting at spaces keeps captions such as "1/x" whole, and a doubled space yields no empty
    // caption.
    const QStringList captions = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &caption : captions) {
        const QString name = buttonOfCaption().value(caption);
        auto *button = name.isEmpty() ? nullptr : form.findChild<QPushButton *>(name);
        // An unknown caption and a missing button both end here. Clicks already made stay: "5 ? 3"
        // enters 5 and never reaches 3.
        if (!button) {
            qWarning("No button for the key \"%s\"", qPrintable(caption));
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return true;
}

} // namespace calculator
