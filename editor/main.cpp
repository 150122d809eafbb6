// SPDX-License-Identifier: MIT
// Qorve Editor: the statement console; the program is its one window, when there is a display.
#include "DisplayCheck.h"
#include "FormMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (!foundations::displayAvailable(argc, argv))
        return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qorve Editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QORVE_DESKTOP_ID));
    editor::FormMain window;
    window.show();
    return application.exec();
}
