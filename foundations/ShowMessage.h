// SPDX-License-Identifier: MIT
// The one message box of both programs: the prompt as plain text, OK, no icon, and the
// application title (the window's caption) as its caption. Returns when dismissed.
#pragma once

#include <QString>

class QWidget;

namespace foundations {

void ShowMessage(QWidget *window, const QString &prompt);

} // namespace foundations
