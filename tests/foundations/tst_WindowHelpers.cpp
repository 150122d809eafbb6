// SPDX-License-Identifier: MIT
// The message box, the guarded handler boundary and the fixed dialog window.
#include "FixedDialogWindow.h"
#include "GuardedHandler.h"
#include "MessageCatcher.h"
#include "RuntimeError.h"
#include "ShowMessage.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// These tests drive real widgets through the message box, the handler boundary and the fixed
// window, then check what the user would have seen. A test that provokes a box creates its catcher
// first, because the catcher's timer is what presses OK while the modal box holds up the caller.
// Once the call or click returns, the box has been recorded and answered, so the checks can follow
// at once. The enum picks how the probe window's handler ends, and the table rows carry it as an
// int.
enum class Failure { None, Runtime, Standard, Other };

// A window with one button whose handler fails as the test asks, halfway through.
class ProbeWindow : public QWidget {
public:
    // The title matters: the failure test expects the report box to carry it. The button is a
    // child of the window, so the window deletes it.
    ProbeWindow()
    {
        setWindowTitle(QStringLiteral("Probe Title"));
        button = new QPushButton(QStringLiteral("Go"), this);
        foundations::onClick(button, this, &ProbeWindow::Button_Click);
    }

    // The two counters stand on either side of the possible throw, so a failing click leaves
    // started at 1 and finished at 0. The exception leaves this method uncaught and is turned into
    // a box by the wrapper that onClick puts around it.
    void Button_Click()
    {
        ++started;
        switch (failure) {
        case Failure::Runtime:
            throw foundations::RuntimeError(
                "EvaluateMember", foundations::status::Failed, "Cannot divide by zero");
        case Failure::Standard:
            throw std::length_error("text too long");
        case Failure::Other:
            // An int is no std::exception, so only a catch-all handler can take it, and there is
            // no message text to report.
            throw 42;
        case Failure::None:
            break;
        }
        ++finished;
    }

    QPushButton *button;
    // Read at the time of the click, so a test can change it between two clicks on the same
    // window.
    Failure failure = Failure::None;
    int started = 0;
    int finished = 0;
};

} // namespace

// Qt Test runs the private slots as tests, and calls a slot ending in _data first to fill the rows
// for the test of the same name.
class WindowHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void showMessageIsAPlainModalBoxWithOneOk_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("plain") << "New reference created";
        // Under automatic format detection the tags would be taken as rich text and vanish from
        // view; the plain format keeps them visible.
        QTest::newRow("markup shows as typed") << "Member value: <b>x</b>";
        QTest::newRow("an image tag") << "Evaluation result: <img src=x>";
        QTest::newRow("empty") << "";
    }

    void showMessageIsAPlainModalBoxWithOneOk()
    {
        QFETCH(QString, prompt);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Qorve Editor"));
        testsupport::MessageCatcher catcher;

        foundations::ShowMessage(&window, prompt);

        // A failed QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(catcher.messages().size(), 1);
        const testsupport::CaughtMessage &box = catcher.messages().first();
        QCOMPARE(box.title, QStringLiteral("Qorve Editor"));
        QCOMPARE(box.text, prompt);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.hasOkButton);
        QVERIFY(box.modal);
    }

    void longPromptsStayOnTheScreenWhole_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("wrapsAnywhere");
        // The 660 characters of repeated words have spaces to break at, so an ordinary label is
        // expected to hold them.
        QTest::newRow("a sentence wraps between words")
            << QString("Evaluation result: <" + QString("many words ").repeated(60) + ">") << false;
        // The digits offer no place for a word wrap, so this row expects the view that can break
        // anywhere.
        QTest::newRow("a 300-digit answer")
            << "Evaluation result: <" + QString(300, '9') + ">" << true;
        QTest::newRow("a million-digit answer")
            << "Member value: <" + QString(1000000, '7') + ">" << true;
        // The repeat covers the whole literal, giving 3000 lines of 21 characters. Here the height
        // is the problem, not the width.
        QTest::newRow("many short lines")
            << QString("Evaluation result: <a\n").repeated(3000) << true;
    }

    void longPromptsStayOnTheScreenWhole()
    {
        QFETCH(QString, prompt);
        QFETCH(bool, wrapsAnywhere);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Qorve Editor"));
        testsupport::MessageCatcher catcher;

        foundations::ShowMessage(&window, prompt);

        QCOMPARE(catcher.messages().size(), 1);
        const testsupport::CaughtMessage &box = catcher.messages().first();
        QCOMPARE(box.text, prompt);
        QVERIFY2(box.shownText == prompt, "the box does not show the whole prompt");
        QCOMPARE(box.wrapsAnywhere, wrapsAnywhere);
        // The available geometry leaves out areas such as task bars, so the box has to fit the
        // space that windows can really use.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(box.size.width() <= screen.width() && box.size.height() <= screen.height(),
            qPrintable(QStringLiteral("a %1x%2 box on a %3x%4 screen")
                           .arg(box.size.width())
                           .arg(box.size.height())
                           .arg(screen.width())
                           .arg(screen.height())));
    }

    void aFailingHandlerStopsThereAndIsReported_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("report");
        // The expected text joins the operation name and the message of the RuntimeError; the
        // status does not appear in it.
        QTest::newRow("engine failure")
            << int(Failure::Runtime) << "ERROR: EvaluateMember failed: Cannot divide by zero";
        QTest::newRow("standard exception") << int(Failure::Standard) << "ERROR: text too long";
        QTest::newRow("anything thrown")
            << int(Failure::Other) << "ERROR: An unknown failure stopped the operation.";
    }

    void aFailingHandlerStopsThereAndIsReported()
    {
        QFETCH(int, failure);
        QFETCH(QString, report);
        ProbeWindow window;
        window.show();
        testsupport::MessageCatcher catcher;

        window.failure = Failure(failure);
        QTest::mouseClick(window.button, Qt::LeftButton);
        // Comparing the whole list checks the text and also that exactly one box appeared.
        QCOMPARE(catcher.texts(), QStringList { report });
        QCOMPARE(catcher.messages().first().title, QStringLiteral("Probe Title"));
        QCOMPARE(window.started, 1);
        QCOMPARE(window.finished, 0);

        // The program goes on: the next event runs its handler to the end.
        window.failure = Failure::None;
        QTest::mouseClick(window.button, Qt::LeftButton);
        QCOMPARE(window.finished, 1);
        // The count is still 1 because the catcher keeps the box from the first click and the
        // second click added none.
        QCOMPARE(catcher.messages().size(), 1);
    }

    void guardedRunsAHandlerThatSucceedsWithoutABox()
    {
        testsupport::MessageCatcher catcher;
        bool ran = false;
        // A null owner is accepted here, and the handler runs before guarded returns, so the flag
        // can be read straight away.
        foundations::guarded(nullptr, [&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(catcher.messages().isEmpty());
    }

    void theFixedDialogWindowKeepsItsSizeAndOpensCentred()
    {
        QWidget window(nullptr, foundations::FixedDialogFlags);
        // The order matters: the size set here is the one that makeFixedDialogWindow is expected
        // to lock, and the window is shown only afterwards.
        window.resize(209, 209);
        foundations::makeFixedDialogWindow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.size(), QSize(209, 209));
        QCOMPARE(window.minimumSize(), QSize(209, 209));
        QCOMPARE(window.maximumSize(), QSize(209, 209));
        // With minimum and maximum both at 209 by 209, Qt clamps this request and the size stays
        // as it was.
        window.resize(400, 300);
        QCOMPARE(window.size(), QSize(209, 209));

        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // Without a window manager there is no frame: the window itself stands in the middle.
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        const QPoint windowCentre = window.frameGeometry().center();
        // Integer centres may round differently, so one pixel along one axis passes. One pixel off
        // along both axes gives a length of 2 and fails.
        QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 1,
            qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                           .arg(windowCentre.x())
                           .arg(windowCentre.y())
                           .arg(screenCentre.x())
                           .arg(screenCentre.y())));
    }
};

QTEST_MAIN(WindowHelpersTest)
#include "tst_WindowHelpers.moc"
