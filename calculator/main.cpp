// SPDX-License-Identifier: MIT
// Qorve Calculator: the application, its display font, and the one window until it closes.
#include "DisplayFont.h"
#include "FormMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qorve Calculator"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QORVE_DESKTOP_ID));
    calculator::registerDisplayFont();
    calculator::FormMain window;
    window.show();
    return application.exec();
}
