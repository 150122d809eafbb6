// SPDX-License-Identifier: MIT
// Qorve Editor: the statement console; the program is its one window.
#include "FormMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Qorve Editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("qorve-editor"));
    editor::FormMain window;
    window.show();
    return application.exec();
}
