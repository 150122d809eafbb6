// SPDX-License-Identifier: MIT
#include "CallWait.h"

#include "CallThread.h"

#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace foundations {

namespace {

// A call that got this far lasts long enough that a few milliseconds more go unseen.
constexpr std::chrono::milliseconds ReturnPoll { 5 };

bool isUserInput(const QEvent *event)
{
    if (event->isInputEvent()) // mouse, keys, wheel, touch, tablet, context menu, hover
        return true;
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
        return true;
    default:
        return false;
    }
}

// Input is dropped rather than held back for later: a click queued behind a long call would
// otherwise act on whatever the call's outcome put in front of the user.
class InputDropped : public QObject {
public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDropped() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return isUserInput(event); }
};

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Serves the window until the call returns or the program's event loops are told to end. The
// window's thread looks for the return itself: nothing of Qt is touched from the call thread.
CallEnd serveUntilReturned(const CallThread &thread)
{
    QEventLoop loop;
    bool returned = false;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!thread.hasReturned())
            return;
        returned = true;
        loop.quit();
    });
    poll.start(ReturnPoll);
    loop.exec();
    return returned ? CallEnd::Returned : CallEnd::ProgramEnding;
}

} // namespace

CallEnd waitForCall(CallThread &thread)
{
    if (thread.waitFor(QuietWait))
        return CallEnd::Returned;
    const BusyCursor busy;
    const InputDropped dropped;
    return serveUntilReturned(thread);
}

} // namespace foundations
