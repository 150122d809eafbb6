// SPDX-License-Identifier: MIT
// Registers the built-in segment font, or stands a fixed-width font in for it.
#include "DisplayFont.h"

#include <QFont>
#include <QFontDatabase>

namespace calculator {

namespace {
const QString EmbeddedFontPath = QStringLiteral(":/fonts/DSEG14Classic-Bold.ttf");
}

void registerDisplayFont()
{
    if (QFontDatabase::addApplicationFont(EmbeddedFontPath) >= 0)
        return;
    if (QFontDatabase::hasFamily(DisplayFontFamily))
        return;
    // The form asks for the family by name; a substitution keeps its setting as designed.
    QFont::insertSubstitution(
        DisplayFontFamily, QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

} // namespace calculator
