// SPDX-License-Identifier: MIT
// Qorve Calculator: the application, its display font, and the one window until it closes.
#include "DisplayCheck.h"
#include "DisplayFont.h"
#include "FormMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!foundations::displayAvailable(argc, argv))
        return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qorve Calculator"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QORVE_DESKTOP_ID));
    calculator::registerDisplayFont();
    calculator::FormMain window;
    window.show();
    return application.exec();
}
