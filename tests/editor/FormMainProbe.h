// SPDX-License-Identifier: MIT
// Lets the editor's tests read and set the window-level fields that no control shows.
#pragma once

#include "FormMain.h"

class FormMainProbe {
public:
    static QString statementResult(const editor::FormMain &form) { return form.StatementResult; }
    static void setStatementResult(editor::FormMain &form, const QString &text)
    {
        form.StatementResult = text;
    }
    static bool engineAvailable(const editor::FormMain &form) { return form.Engine.isAvailable(); }
};
