// SPDX-License-Identifier: MIT
// The operator keys, = and 1/x. Each calculation is one EvaluateMember request of three
// literals; the answer, itself a literal, is shown without its brackets. No operand, operator
// or divisor is checked here: whatever the request means is the engine's to say.
#include "FormMain.h"

#include "ui_FormMain.h"

#include <string>

namespace calculator {

void FormMain::CommandAdd_Click()
{
    SetOperator(QStringLiteral("+"));
}

void FormMain::CommandSubtract_Click()
{
    SetOperator(QStringLiteral("-"));
}

void FormMain::CommandMultiply_Click()
{
    SetOperator(QStringLiteral("*"));
}

void FormMain::CommandDivide_Click()
{
    SetOperator(QStringLiteral("/"));
}

void FormMain::CommandModulus_Click()
{
    SetOperator(QStringLiteral("%"));
}

void FormMain::CommandResult_Click()
{
    Calculate();
}

// A pending operation is overwritten, not evaluated: there is no running total.
void FormMain::SetOperator(const QString &symbol)
{
    FirstOperand = ui->TextDisplay->text();
    OperatorSymbol = symbol;
    NewNumber = true;
}

void FormMain::CommandReverse_Click()
{
    FirstOperand = QStringLiteral("1");
    SecondOperand = ui->TextDisplay->text();
    OperatorSymbol = QStringLiteral("/");
    Calculate();
}

// A failing request throws before Clear, so the operands stay as they were and = can be
// pressed again after the cause is put right.
void FormMain::Calculate()
{
    SecondOperand = ui->TextDisplay->text();
    const QString object = ToLiteral(FirstOperand);
    const QString member = ToLiteral(OperatorSymbol);
    const QString params = ToLiteral(SecondOperand);
    const QString answer = Engine.EvaluateMember(object, member, params, ResultName);
    CommandClear_Click();
    ui->TextDisplay->setText(FromLiteral(answer));
    keepSizeInView();
}

// A text wider than the display keeps in view what tells its size: the sign, the leading
// digits and the point ("0.3333…", not "…3333"), or, in e-notation, the exponent at its end.
void FormMain::keepSizeInView()
{
    if (!ui->TextDisplay->text().contains(QLatin1Char('e')))
        ui->TextDisplay->setCursorPosition(0);
}

QString FormMain::ToLiteral(const QString &text)
{
    return QLatin1Char('<') + text + QLatin1Char('>');
}

// Drops the first and the last character whatever they are. Counted in code points, so a
// character outside the basic plane is never cut in half; an answer too short to hold two
// characters leaves the display empty.
QString FormMain::FromLiteral(const QString &answer)
{
    const std::u32string characters = answer.toStdU32String();
    if (characters.size() < 2)
        return {};
    return QString::fromStdU32String(characters.substr(1, characters.size() - 2));
}

} // namespace calculator
