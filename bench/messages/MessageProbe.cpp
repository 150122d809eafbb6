// SPDX-License-Identifier: MIT
// Shows one answer of the given length in the programs' message box and prints the time from
// the call to the box painted, and the resident memory idle, with the prompt built, while the
// box shows and at its peak since the prompt was built. One run per call; measure.sh repeats it.
#include "ShowMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// VmRSS or VmHWM of this process, in megabytes.
double memoryMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// From here on, the peak is the box's own.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// On the box's first paint: the time and memory, then the box is dismissed.
class ShownWatch : public QObject {
public:
    explicit ShownWatch(QElapsedTimer &clock)
        : m_clock(clock)
    {
    }

    double milliseconds = -1;
    double residentMegabytes = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || event->type() != QEvent::Paint || milliseconds >= 0)
            return false;
        // After this paint and its children's, which the same update delivers.
        QTimer::singleShot(0, box, [this, box] {
            milliseconds = double(m_clock.nsecsElapsed()) / 1e6;
            residentMegabytes = memoryMegabytes("VmRSS:");
            box->accept();
        });
        return false;
    }

private:
    QElapsedTimer &m_clock;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const qsizetype length = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qorve Editor"));
    window.resize(600, 350);
    window.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double idle = memoryMegabytes("VmRSS:");

    // The prompt as the editor builds it: the answer is the engine's, not the box's.
    const QString prompt = QStringLiteral("Evaluation result: <")
        + QString(length - 2, QLatin1Char('9')) + QLatin1Char('>');
    const double withPrompt = memoryMegabytes("VmRSS:");
    resetPeak();

    QElapsedTimer clock;
    ShownWatch watch(clock);
    application.installEventFilter(&watch);
    clock.start();
    foundations::ShowMessage(&window, prompt);
    std::printf("%lld %.1f %.1f %.1f %.1f %.1f\n", static_cast<long long>(length),
        watch.milliseconds, idle, withPrompt, watch.residentMegabytes, memoryMegabytes("VmHWM:"));
    return watch.milliseconds >= 0 ? 0 : 1;
}
