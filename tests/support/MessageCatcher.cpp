// SPDX-License-Identifier: MIT
#include "MessageCatcher.h"

#include "LongTextView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace testsupport {

namespace {

// Boxes are caught through an event filter on the application and answered later by a 5 ms timer.
// The filter copies a box's properties as its Show event arrives and queues a guarded pointer to
// it; the timer then adds the final size and closes the box. The timer runs inside the box's own
// event loop, which is how a blocked caller gets released.
CaughtMessage describe(const QMessageBox &box)
{
    CaughtMessage message;
    message.title = box.windowTitle();
    message.text = box.text();
    message.textFormat = box.textFormat();
    message.icon = box.icon();
    message.buttonCount = int(box.buttons().size());
    message.hasOkButton = box.button(QMessageBox::Ok) != nullptr;
    message.modal = box.isModal();
    message.busyCursor = QGuiApplication::overrideCursor() != nullptr;
    if (const auto *view = box.findChild<foundations::LongTextView *>()) {
        message.shownText = view->text();
        message.wrapsAnywhere = true;
    } else if (const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        message.shownText = label->text();
    }
    if (const QWidget *owner = box.parentWidget())
        message.focusInWindow = owner->window()->focusWidget();
    return message;
}

} // namespace

MessageCatcher::MessageCatcher()
{
    // A filter on the application object sees the events of its objects, so boxes need no
    // registration.
    QCoreApplication::instance()->installEventFilter(this);
    connect(&m_poll, &QTimer::timeout, this, &MessageCatcher::answerOpenBoxes);
    m_poll.start(5);
}

MessageCatcher::~MessageCatcher()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QStringList MessageCatcher::texts() const
{
    QStringList result;
    for (const CaughtMessage &message : m_messages)
        result << message.text;
    return result;
}

bool MessageCatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    // A box still waiting for its answer is not recorded twice if it is shown again.
    if (!box || event->type() != QEvent::Show || m_unanswered.contains(box))
        return false;
    m_messages.append(describe(*box));
    m_unanswered.append(box);
    return false;
}

// The size is the one the box took once shown.
void MessageCatcher::answerOpenBoxes()
{
    // The queue is emptied before the loop, so a box shown during a click joins a new list and
    // leaves this iteration undisturbed.
    const QList<QPointer<QMessageBox>> boxes = std::exchange(m_unanswered, {});
    for (const QPointer<QMessageBox> &box : boxes) {
        // A box already deleted or hidden keeps its record, but without a size.
        if (!box || !box->isVisible())
            continue;
        // Records hold no pointer to their box, so they are matched by text, newest first: of two
        // equal texts, the later one gets the size.
        const auto caught = std::find_if(m_messages.rbegin(), m_messages.rend(),
            [&](const CaughtMessage &message) { return message.text == box->text(); });
        if (caught != m_messages.rend())
            caught->size = box->size();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }
}

} // namespace testsupport
