// SPDX-License-Identifier: MIT
// Which platform settings leave a program without a display, before Qt would abort it.
#include "DisplayCheck.h"

#include <QTest>

// Feeds foundations::lacksDisplay one row of settings at a time and compares its verdict with the
// row's last column. The settings go in as plain values, and the guiless main creates no
// QGuiApplication, so the test itself can run on a machine that has no display.
class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void lacksDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("displayArgument");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("lacks");

        QTest::newRow("nothing set") << "" << false << false << false << true;
        QTest::newRow("an X display") << "" << false << true << false << false;
        QTest::newRow("a Wayland display") << "" << false << false << true << false;
        QTest::newRow("-display given") << "" << true << false << false << false;
        QTest::newRow("offscreen needs none") << "offscreen" << false << false << false << false;
        // A named platform needs its own kind of display: Wayland is present here, yet xcb still
        // lacks one because x11 is false.
        QTest::newRow("xcb without X") << "xcb" << false << false << true << true;
        QTest::newRow("xcb with options and X") << "xcb:nodpi" << false << true << false << false;
        QTest::newRow("wayland without Wayland") << "wayland" << false << true << false << true;
        QTest::newRow("wayland-egl with Wayland")
            << "wayland-egl" << false << false << true << false;
        // One usable entry in the list is enough: wayland is false but x11 is true, so false is
        // expected. The next row turns both off and expects true.
        QTest::newRow("a list falls back to X") << "wayland;xcb" << false << true << false << false;
        QTest::newRow("a list with neither") << "wayland;xcb" << false << false << false << true;
    }

    void lacksDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(bool, displayArgument);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(bool, lacks);
        QCOMPARE(foundations::lacksDisplay({ platform, displayArgument, x11, wayland }), lacks);
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "tst_DisplayCheck.moc"
