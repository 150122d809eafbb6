// SPDX-License-Identifier: MIT
// Answers the modal message boxes that a window test provokes: records each one as it shows
// (so that even a box that closed at once is seen) and presses its OK, so the handler that
// showed it can run on.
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
    QString shownText; // what the box draws: its label's text, or its long text view's
    bool wrapsAnywhere = false;
    bool busyCursor = false; // the busy cursor was still up over the box
};

class MessageCatcher : public QObject {
    Q_OBJECT
public:
    MessageCatcher();
    ~MessageCatcher() override;

    const QList<CaughtMessage> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answerOpenBoxes();

    QTimer m_poll;
    QList<CaughtMessage> m_messages;
    QList<QPointer<QMessageBox>> m_unanswered;
};

} // namespace testsupport
