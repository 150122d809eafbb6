// SPDX-License-Identifier: MIT
// The display's segment font, which Debian's fonts-dseg installs for the whole system. When it
// is not installed, the display's family stands for the system's fixed-width font.
#pragma once

#include <QString>

namespace calculator {

inline const QString DisplayFontFamily = QStringLiteral("DSEG14 Classic");

// Call once after the QApplication exists and before the window is made.
void registerDisplayFont();

} // namespace calculator
