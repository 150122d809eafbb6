// SPDX-License-Identifier: MIT
// The calculator's one window: it owns the keys, the display and the calculation state, and
// hands every calculation to the engine. It does no arithmetic of its own.
#pragma once

#include "Engine.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace calculator {

namespace Ui {
class FormMain;
}

class FormMain : public QWidget {
    Q_OBJECT

public:
    explicit FormMain(foundations::EngineFactory createEngine = foundations::createQorveVM,
        QWidget *parent = nullptr);
    ~FormMain() override;

private:
    friend class FormMainProbe; // the tests' view of the state

    void setFractionalFonts();
    void wireClicks();
    void FormMain_Load();

    // Number entry: they edit the display's text and never look at what it means.
    void CommandClear_Click();
    void CommandNumber0_Click();
    void CommandNumber1_Click();
    void CommandNumber2_Click();
    void CommandNumber3_Click();
    void CommandNumber4_Click();
    void CommandNumber5_Click();
    void CommandNumber6_Click();
    void CommandNumber7_Click();
    void CommandNumber8_Click();
    void CommandNumber9_Click();
    void CommandDot_Click();
    void CommandChangeSign_Click();
    void AppendDigit(const QString &digit);

    // Operators and evaluation: one engine request per = or 1/x.
    void CommandAdd_Click();
    void CommandSubtract_Click();
    void CommandMultiply_Click();
    void CommandDivide_Click();
    void CommandModulus_Click();
    void CommandResult_Click();
    void CommandReverse_Click();
    void SetOperator(const QString &symbol);
    void Calculate();
    static QString ToLiteral(const QString &text);
    static QString FromLiteral(const QString &answer);
    void keepSizeInView();

    // Made once at Load; every calculation stores its answer there.
    static inline const QString ResultName = QStringLiteral("QorveCalculatorResult");

    std::unique_ptr<Ui::FormMain> ui;
    foundations::EngineFactory engineFactory;

    QString FirstOperand;
    QString SecondOperand;
    QString OperatorSymbol;
    // Two-state flags; bool carries them, as only set or clear is ever asked.
    bool NewNumber = true;
    bool DecimalPoint = false;
    foundations::Engine Engine;
};

} // namespace calculator
