// SPDX-License-Identifier: MIT
// Engine calls from a window: a long one keeps the window painted under the busy cursor and
// runs no other handler; a short one shows nothing; closing the program ends it silently.
#include "Engine.h"
#include "GatedInstance.h"
#include "GuardedHandler.h"
#include "MessageCatcher.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <thread>

namespace {

using testcomponents::Gate;
using testcomponents::GatedInstance;

// Counts its paints, and whether each came while the engine was in a call.
class Canvas : public QWidget {
public:
    // The gate is held by reference, so it has to exist at every paint.
    explicit Canvas(QWidget *parent, const Gate &gate)
        : QWidget(parent)
        , m_gate(gate)
    {
        resize(40, 40);
    }

    // Runs once, at the first paint that falls inside a call. A test sets it before the click.
    std::function<void()> onPaintDuringCall;
    int paintsDuringCall = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Paints outside a call, such as those of the first exposure, must not count, or the test
        // would pass without a repaint during the call.
        if (!m_gate.inCall())
            return;
        ++paintsDuringCall;
        // std::exchange empties the member before the callback runs, so neither a nested nor a
        // later paint can run it again.
        if (onPaintDuringCall)
            std::exchange(onPaintDuringCall, nullptr)();
    }

private:
    const Gate &m_gate;
};

// A window whose Go button makes one engine call through the guard, as the programs' do.
class CallWindow : public QWidget {
public:
    CallWindow()
        : gate(std::make_shared<Gate>())
        , engine(std::make_unique<GatedInstance>(gate))
    {
        setWindowTitle(QStringLiteral("Call Test"));
        resize(300, 200);
        go = new QPushButton(QStringLiteral("Go"), this);
        other = new QPushButton(QStringLiteral("Other"), this);
        other->move(0, 40);
        field = new QLineEdit(this);
        field->move(0, 80);
        canvas = new Canvas(this, *gate);
        canvas->move(200, 0);
        // Connected through onClick rather than QObject::connect: an error thrown by Go_Click then
        // ends in a message box instead of passing through Qt's event handling.
        foundations::onClick(go, this, &CallWindow::Go_Click);
        foundations::onClick(other, this, &CallWindow::Other_Click);
    }

    void Go_Click()
    {
        // Counted before the call, as finished is after it: 1 and 1 mean that the call returned, 1
        // and 0 that an exception left the handler.
        ++started;
        answer = engine.EvaluateMember(
            QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString());
        ++finished;
    }
    void Other_Click() { ++otherClicks; }

    // Members are initialised in the order of their declaration, so gate has to stay above engine,
    // whose instance is built from it.
    std::shared_ptr<Gate> gate;
    foundations::Engine engine;
    QPushButton *go;
    QPushButton *other;
    QLineEdit *field;
    Canvas *canvas;
    QString answer;
    int started = 0;
    int finished = 0;
    int otherClicks = 0;
};

// Runs what once the engine is inside a call and the window's thread serves events again.
void duringTheCall(CallWindow &window, std::function<void()> what)
{
    // The timer lives in the window's thread, so a timeout that finds inCall() true proves both
    // conditions at once. This has to be set up before the click on Go, because the click returns
    // only when the handler is done.
    auto *poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, poll, [&window, poll, what] {
        if (!window.gate->inCall())
            return;
        // The timer is retired before what() runs: what() may serve events itself, and another
        // timeout would then start it a second time.
        poll->deleteLater();
        poll->stop();
        what();
    });
    poll->start(1);
}

bool busyCursorShows()
{
    // overrideCursor() is null when no override is set, so the pointer is tested before the shape.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

// Most tests hold the gate, arrange who will open it, and only then click Go, since the click
// blocks until the call ends. For a long call the opener runs in the events served meanwhile; for
// a short one it is a second thread. The counters and the caught messages are read after the click
// has returned.
class EngineCallsTest : public QObject {
    Q_OBJECT

private slots:
    void aLongCallKeepsTheWindowPaintedUnderTheBusyCursor()
    {
        CallWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool busyWhilePainting = false;
        // The paint itself opens the gate, so the call cannot end before the window was painted
        // and the cursor was looked at.
        window.canvas->onPaintDuringCall = [&] {
            busyWhilePainting = busyCursorShows();
            window.gate->open();
        };
        window.gate->hold();
        // update() only requests a paint; the paint comes when the waiting call serves events
        // again.
        duringTheCall(window, [&] { window.canvas->update(); });

        QTest::mouseClick(window.go, Qt::LeftButton);

        QVERIFY2(window.canvas->paintsDuringCall > 0, "the window was not painted during the call");
        QVERIFY2(busyWhilePainting, "no busy cursor during the long call");
        QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor stayed after the call");
        QCOMPARE(window.finished, 1);
        QCOMPARE(window.answer, QStringLiteral("abc"));
    }

    void aShortCallShowsNothing()
    {
        CallWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool servedDuringCall = false;
        // Due at once, so it fires at the first chance the event loop gets. It finds inCall() true
        // only if events were served while the call was running.
        QTimer::singleShot(0, &window, [&] { servedDuringCall = window.gate->inCall(); });
        bool busyDuringCall = false;
        window.gate->hold();
        // No event is expected to be served here, so a timer could not open the gate. This thread
        // waits until the call has begun, keeps it going for 20 ms and then opens it.
        std::thread opener([&] {
            while (!window.gate->inCall())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            busyDuringCall = QGuiApplication::overrideCursor() != nullptr;
            window.gate->open();
        });

        QTest::mouseClick(window.go, Qt::LeftButton);
        // Joined before the checks, because the thread writes busyDuringCall.
        opener.join();

        QCOMPARE(window.finished, 1);
        QVERIFY2(!servedDuringCall, "events were served during a short call");
        QVERIFY2(!busyDuringCall, "the busy cursor showed for a short call");
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void inputDuringALongCallRunsNoHandler()
    {
        CallWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testsupport::MessageCatcher catcher;
        // No count can be -1, so the comparison with 0 also fails if the callback never ran.
        int otherClicksDuringCall = -1;
        window.gate->hold();
        duringTheCall(window, [&] {
            QTest::mouseClick(window.other, Qt::LeftButton);
            window.other->setFocus();
            QTest::keyClick(window.other, Qt::Key_Space);
            QTest::keyClicks(window.field, QStringLiteral("typed"));
            // A second click on Go that got through would raise started to 2; it has to stay 1.
            QTest::mouseClick(window.go, Qt::LeftButton);
            // Read before the gate opens, so that it covers the time of the call alone.
            otherClicksDuringCall = window.otherClicks;
            window.gate->open();
        });

        QTest::mouseClick(window.go, Qt::LeftButton);

        QCOMPARE(otherClicksDuringCall, 0);
        QCOMPARE(window.started, 1);
        QCOMPARE(window.finished, 1);
        QCOMPARE(window.gate->calls(), 1);
        QCOMPARE(catcher.texts(), QStringList());
        // Dropped, not kept for later: nothing of it arrives once the call has returned.
        QTest::qWait(50);
        QCOMPARE(window.otherClicks, 0);
        QCOMPARE(window.field->text(), QString());
        // The same button works after the call, which shows that the zeros above do not come from
        // a missing connection.
        QTest::mouseClick(window.other, Qt::LeftButton);
        QCOMPARE(window.otherClicks, 1);
    }

    void aFailingLongCallIsReportedInOneBox()
    {
        CallWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testsupport::MessageCatcher catcher;
        window.gate->failWith(QStringLiteral("Cannot divide by zero"));
        window.gate->hold();
        duringTheCall(window, [&] { window.gate->open(); });

        QTest::mouseClick(window.go, Qt::LeftButton);

        QCOMPARE(
            catcher.texts(), QStringList { "ERROR: EvaluateMember failed: Cannot divide by zero" });
        // first() needs a message to be there; the comparison of texts above has ended the test if
        // there was none.
        QVERIFY2(!catcher.messages().first().busyCursor, "the busy cursor stayed over the box");
        QCOMPARE(catcher.messages().first().title, QStringLiteral("Call Test"));
        QCOMPARE(window.started, 1);
        QCOMPARE(window.finished, 0);
    }

    void aCallMadeWhileOneRunsIsRefused()
    {
        CallWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString refusal;
        window.gate->hold();
        duringTheCall(window, [&] {
            // Caught inside the callback, because an exception must not travel through Qt's event
            // loop.
            try {
                window.engine.Version();
            } catch (const foundations::RuntimeError &error) {
                refusal = error.message();
            }
            window.gate->open();
        });

        QTest::mouseClick(window.go, Qt::LeftButton);

        QVERIFY2(refusal.contains(QStringLiteral("busy")), qPrintable(refusal));
        // Still one call: the refused Version never reached the instance.
        QCOMPARE(window.gate->calls(), 1);
        QCOMPARE(window.finished, 1);
    }

    void callsRunOnOneThreadBesideTheWindows()
    {
        CallWindow window;
        QCOMPARE(window.engine.Version(), QStringLiteral("gated 1"));
        QCOMPARE(window.engine.GetMember("o", "m", "r"), QStringLiteral("om"));
        // A set of ids, so two calls on the same thread leave one entry.
        const std::set<std::thread::id> threads = window.gate->callThreads();
        QCOMPARE(threads.size(), std::size_t(1));
        QVERIFY(*threads.begin() != std::this_thread::get_id());
    }

    // Last: it runs the application's own loop, which the close ends.
    void closingTheProgramDuringACallEndsItSilently()
    {
        testsupport::MessageCatcher catcher;
        std::shared_ptr<Gate> gate;
        {
            CallWindow window;
            // A second owner keeps the gate readable after the window's scope has ended, for the
            // checks on the instance's destruction.
            gate = window.gate;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            gate->hold();
            // Queued rather than clicked directly, so that the call starts inside exec(), the loop
            // that the close has to end.
            QTimer::singleShot(0, &window, [&] { QTest::mouseClick(window.go, Qt::LeftButton); });
            duringTheCall(window, [&] { window.windowHandle()->close(); });
            // should the close not end the loop, this does, and the checks below say so
            QTimer::singleShot(15000, qApp, [] { QCoreApplication::exit(1); });

            // An ordinary quit gives 0; the fallback timer above gives 1.
            QCOMPARE(QApplication::exec(), 0);

            QCOMPARE(window.started, 1);
            QCOMPARE(window.finished, 0);
            QVERIFY2(catcher.messages().isEmpty(), qPrintable(catcher.texts().join("; ")));
            QVERIFY2(gate->stops() > 0, "the engine was not told to stop");
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        // The window and its engine are gone: the call thread ended, then the instance went
        // on this thread.
        QCOMPARE(gate->destroyedOn(), std::this_thread::get_id());
        QCOMPARE(gate->calls(), 1);
    }
};

QTEST_MAIN(EngineCallsTest)
#include "tst_EngineCalls.moc"
