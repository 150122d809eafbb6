// SPDX-License-Identifier: MIT
#include "EnterPressesDefault.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace editor {

EnterPressesDefault::EnterPressesDefault(QPlainTextEdit *field)
    : m_field(field)
{
    field->installEventFilter(this);
}

bool EnterPressesDefault::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers().testFlag(Qt::ControlModifier)) {
        m_field->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    // The window's own Enter handling picks the default button, as for a single-line field.
    QCoreApplication::sendEvent(m_field->window(), key);
    return true;
}

} // namespace editor
