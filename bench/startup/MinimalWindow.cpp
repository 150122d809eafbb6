// SPDX-License-Identifier: MIT
// The yardstick for start-up figures: the smallest Qt Widgets program with one window.
#include <QApplication>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QPushButton window(QStringLiteral("Minimal"));
    window.show();
    return application.exec();
}
