// SPDX-License-Identifier: MIT
// The yardstick for start-up figures: a bare Qt dialog of the size given (WIDTH HEIGHT) with one
// line of text, so that it pays the font start-up a program's window pays.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QDialog window;
    if (arguments.size() == 3)
        window.resize(arguments.at(1).toInt(), arguments.at(2).toInt());
    QLabel line(QStringLiteral("A bare dialog with one line of text"), &window);
    line.move(8, 8);
    window.show();
    return application.exec();
}
