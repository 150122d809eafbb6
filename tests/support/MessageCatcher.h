// SPDX-License-Identifier: MIT
// Answers the modal message boxes that a window test provokes: records each one and
// presses its OK, so the handler that showed it can run on.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace testsupport {

struct CaughtMessage {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool hasOkButton = false;
    bool modal = false;
    QPointer<QWidget> focusInWindow; // the parent window's focused child while the box shows
    QSize size;
    QString shownText; // what the box draws: its label's text, or its wrapping view's
    bool wrapsAnywhere = false;
};

class MessageCatcher : public QObject {
    Q_OBJECT
public:
    MessageCatcher();

    const QList<CaughtMessage> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    void answerOpenBoxes();

    QTimer m_poll;
    QList<CaughtMessage> m_messages;
};

} // namespace testsupport
