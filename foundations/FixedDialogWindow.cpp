// SPDX-License-Identifier: MIT
#include "FixedDialogWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace foundations {

void makeFixedDialogWindow(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(window->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), window->size());
        placed.moveCenter(screen->availableGeometry().center());
        window->move(placed.topLeft());
    }
}

} // namespace foundations
