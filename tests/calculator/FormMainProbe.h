// SPDX-License-Identifier: MIT
// The tests' view of the calculator: its state as one value, and the keypad driven by the
// captions a user reads. A friend of FormMain; it changes nothing.
#pragma once

#include "FormMain.h"

#include <QMetaType>
#include <QString>

namespace calculator {

struct CalculatorState {
    QString display;
    QString firstOperand;
    QString secondOperand;
    QString operatorSymbol;
    bool newNumber = true;
    bool decimalPoint = false;
    bool operator==(const CalculatorState &) const = default;
};

// The state in words; toString gives it to QCOMPARE, so a failure shows both states in full.
QString describe(const CalculatorState &state);
char *toString(const CalculatorState &state);

class FormMainProbe {
public:
    static CalculatorState state(const FormMain &form);
    static bool holdsEngine(const FormMain &form) { return form.Engine.isAvailable(); }

    // Clicks the buttons of the space-separated captions ("1 2 + 3 ="), as a mouse would.
    // False, with a warning, at a caption that no button carries.
    static bool press(FormMain &form, const QString &keys);
};

} // namespace calculator

Q_DECLARE_METATYPE(calculator::CalculatorState)
