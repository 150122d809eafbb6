// SPDX-License-Identifier: MIT
#include "FixedDialogWindow.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace foundations {

namespace {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(screen->availableGeometry().center());
    if (placed.topLeft() != window->pos())
        window->move(placed.topLeft());
}

// A window is placed before it is shown, when its frame is only its client area: the window
// manager then adds the frame below and to the right of that place. Once the frame is known
// the window is centred again.
class CentreWithItsFrame : public QObject {
public:
    explicit CentreWithItsFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Move || window->frameGeometry() == window->geometry())
            return false;
        window->removeEventFilter(this);
        centreOnScreen(window);
        deleteLater();
        return false;
    }
};

} // namespace

void makeFixedDialogWindow(QWidget *window)
{
    window->setFixedSize(window->size());
    centreOnScreen(window);
    new CentreWithItsFrame(window);
}

} // namespace foundations
