// SPDX-License-Identifier: MIT
// Finds the segment font among the system's fonts, or stands a fixed-width font in for it.
#include "DisplayFont.h"

#include <QFont>
#include <QFontDatabase>

namespace calculator {

void registerDisplayFont()
{
    if (QFontDatabase::hasFamily(DisplayFontFamily))
        return;
    // The form asks for the family by name; a substitution keeps its setting as designed.
    QFont::insertSubstitution(
        DisplayFontFamily, QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

} // namespace calculator
