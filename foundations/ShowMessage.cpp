#include "ShowMessage.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace foundations {

namespace {
QString applicationTitle(QWidget *window)
{
    if (window && !window->window()->windowTitle().isEmpty())
        return window->window()->windowTitle();
    return QGuiApplication::applicationDisplayName();
}
} // namespace

void ShowMessage(QWidget *window, const QString &prompt)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(window), prompt, QMessageBox::Ok,
                    window ? window->window() : nullptr);
    // Answers carry "<" and ">": they must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace foundations
