// SPDX-License-Identifier: MIT
#include "MessageCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace testsupport {

MessageCatcher::MessageCatcher()
{
    connect(&m_poll, &QTimer::timeout, this, &MessageCatcher::answerOpenBoxes);
    m_poll.start(5);
}

QStringList MessageCatcher::texts() const
{
    QStringList result;
    for (const CaughtMessage &message : m_messages)
        result << message.text;
    return result;
}

void MessageCatcher::answerOpenBoxes()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible() || box->property("caught").toBool())
            continue;
        box->setProperty("caught", true);
        CaughtMessage message;
        message.title = box->windowTitle();
        message.text = box->text();
        message.textFormat = box->textFormat();
        message.icon = box->icon();
        message.buttonCount = int(box->buttons().size());
        message.hasOkButton = box->button(QMessageBox::Ok) != nullptr;
        message.modal = box->isModal();
        message.size = box->size();
        if (auto *view = box->findChild<QPlainTextEdit *>()) {
            message.shownText = view->toPlainText();
            message.wrapsAnywhere = view->wordWrapMode() == QTextOption::WrapAnywhere;
        } else if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            message.shownText = label->text();
        }
        if (QWidget *owner = box->parentWidget())
            message.focusInWindow = owner->window()->focusWidget();
        m_messages.append(message);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }
}

} // namespace testsupport
