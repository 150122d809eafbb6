// SPDX-License-Identifier: MIT
// The keys that build a number in the display, and C. They edit the display's text only:
// no text is ever read as a number here, and nothing is sent to the engine.
#include "FormMain.h"

#include "ui_FormMain.h"

namespace calculator {

void FormMain::CommandClear_Click()
{
    ui->TextDisplay->setText(QStringLiteral("0"));
    FirstOperand.clear();
    SecondOperand.clear();
    OperatorSymbol.clear();
    NewNumber = true;
    DecimalPoint = false;
}

void FormMain::CommandNumber0_Click()
{
    AppendDigit(QStringLiteral("0"));
}

void FormMain::CommandNumber1_Click()
{
    AppendDigit(QStringLiteral("1"));
}

void FormMain::CommandNumber2_Click()
{
    AppendDigit(QStringLiteral("2"));
}

void FormMain::CommandNumber3_Click()
{
    AppendDigit(QStringLiteral("3"));
}

void FormMain::CommandNumber4_Click()
{
    AppendDigit(QStringLiteral("4"));
}

void FormMain::CommandNumber5_Click()
{
    AppendDigit(QStringLiteral("5"));
}

void FormMain::CommandNumber6_Click()
{
    AppendDigit(QStringLiteral("6"));
}

void FormMain::CommandNumber7_Click()
{
    AppendDigit(QStringLiteral("7"));
}

void FormMain::CommandNumber8_Click()
{
    AppendDigit(QStringLiteral("8"));
}

void FormMain::CommandNumber9_Click()
{
    AppendDigit(QStringLiteral("9"));
}

// A lone "0" is replaced, so typed numbers never start with a zero before another digit.
void FormMain::AppendDigit(const QString &digit)
{
    const QString shown = ui->TextDisplay->text();
    if (NewNumber || shown == QLatin1String("0")) {
        ui->TextDisplay->setText(digit);
        NewNumber = false;
        DecimalPoint = false;
        return;
    }
    ui->TextDisplay->setText(shown + digit);
}

void FormMain::CommandDot_Click()
{
    if (NewNumber) {
        ui->TextDisplay->setText(QStringLiteral("0."));
        DecimalPoint = true;
        NewNumber = false;
        return;
    }
    if (DecimalPoint)
        return;
    ui->TextDisplay->setText(ui->TextDisplay->text() + QLatin1Char('.'));
    DecimalPoint = true;
}

// Works on whatever the display holds, an answer included; it reads and writes no field.
// The sign it changed stays in view, however long the number.
void FormMain::CommandChangeSign_Click()
{
    const QString shown = ui->TextDisplay->text();
    if (shown == QLatin1String("0"))
        return;
    ui->TextDisplay->setText(
        shown.startsWith(QLatin1Char('-')) ? shown.sliced(1) : QLatin1Char('-') + shown);
    keepSizeInView();
}

} // namespace calculator
