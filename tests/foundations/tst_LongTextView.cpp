// SPDX-License-Identifier: MIT
// The message box's view of a long answer: its rows, scrolling to the end of 16 MiB, and
// selecting and copying exactly what was selected, by mouse and by keys.
#include "LongTextView.h"
#include "ShowMessage.h"
#include "TextRows.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

// Lays the text out and collects its rows in order, so that a whole layout can be compared with
// the list in a data row.
QStringList rowsOf(const QString &text, int columns)
{
    const foundations::TextRows rows(text, columns);
    QStringList result;
    for (qsizetype row = 0; row < rows.count(); ++row)
        result << rows.text(row).toString();
    return result;
}

// Runs what with the box's view while ShowMessage shows it, then dismisses the box.
void withShownView(
    const QString &prompt, const std::function<void(foundations::LongTextView &)> &what)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qorve Editor"));
    bool ran = false;
    // ShowMessage returns only after the box is dismissed, so the work is queued first and runs in
    // the box's own event loop.
    QTimer::singleShot(0, &window, [&] {
        const auto boxes = QApplication::topLevelWidgets();
        for (QWidget *widget : boxes) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // The top-level widgets include the plain window made above, so anything but a visible
            // message box is passed over.
            if (!box || !box->isVisible())
                continue;
            if (auto *view = box->findChild<foundations::LongTextView *>()) {
                ran = true;
                what(*view);
            }
            // what() may have dismissed the box already, as the Enter test does. This stands
            // outside the search for the view, so a box without one is closed as well; otherwise
            // ShowMessage would not return.
            if (box->isVisible())
                box->accept();
        }
    });
    foundations::ShowMessage(&window, prompt);
    // A failure here leaves only this helper, and the calling test goes on. The callers therefore
    // start their variables with values that their own checks reject.
    QVERIFY2(ran, "the box showed no long text view");
}

// A point inside the character at this position, for the mouse.
QPoint inside(const foundations::LongTextView &view, qsizetype position)
{
    // One pixel to the right and half a line down keeps the point off the edges that the character
    // shares with its neighbours.
    return view.pointOf(position) + QPoint(1, view.fontMetrics().lineSpacing() / 2);
}

// The first line has 5020 characters, 20 before the sevens and 5000 of them, so the tests that
// select a few rows from the top stay clear of its line break. The markup in the middle has to
// remain plain text.
const QString LongPrompt = QStringLiteral("Evaluation result: <") + QString(5000, QLatin1Char('7'))
    + QStringLiteral("\n<b>not bold</b>\n") + QString(3000, QLatin1Char('8')) + QLatin1Char('>');

} // namespace

// The row tests use TextRows alone with a fixed number of columns. The others drive the view
// inside the real box, where the columns depend on font and width, so they work out what to expect
// from charactersPerRow().
class LongTextViewTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");
        // Even an empty text has one row, so a count of zero is not expected.
        QTest::newRow("empty") << "" << 4 << QStringList { "" };
        QTest::newRow("shorter than a row") << "abc" << 4 << QStringList { "abc" };
        QTest::newRow("exactly a row") << "abcd" << 4 << QStringList { "abcd" };
        QTest::newRow("one past a row") << "abcde" << 4 << QStringList { "abcd", "e" };
        // The break directly after "abcd" is used up by the full row; counting it again would put
        // an empty row before "ef".
        QTest::newRow("a line break after a full row starts no empty row")
            << "abcd\nef" << 4 << QStringList { "abcd", "ef" };
        QTest::newRow("a line break ends its row early")
            << "ab\ncdefgh" << 4 << QStringList { "ab", "cdef", "gh" };
        QTest::newRow("empty lines are rows")
            << "a\n\n\nb" << 4 << QStringList { "a", "", "", "b" };
        QTest::newRow("a final line break leaves an empty last row")
            << "ab\n"
            << 4 << QStringList { "ab", "" };
        // The character takes two UTF-16 units. After "abc" only one of the four columns is left,
        // so it moves whole to the next row, which then holds three units with the "d".
        QTest::newRow("a character beyond 16 bits is not cut") << QStringLiteral(
            "abc\U0001F600d") << 4 << QStringList { "abc", QStringLiteral("\U0001F600d") };
        QTest::newRow("markup is a text like another")
            << "<b>x</b>" << 4 << QStringList { "<b>x", "</b>" };
    }

    void rows()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsOf(text, columns), rows);
    }

    // Far past the checkpoints: every row is found again from its own start, and the rows put
    // back together are the text.
    void manyRowsIndexTheWholeText()
    {
        // A fixed seed gives the same text at every run, so a failure can be repeated.
        QRandomGenerator random(7);
        QString text;
        // About one character in twelve is a line break, so with 9 columns both wrapped lines and
        // short ones occur.
        for (int i = 0; i < 20000; ++i)
            text += random.bounded(12) == 0 ? QLatin1Char('\n')
                                            : QLatin1Char('a' + random.bounded(26));
        const foundations::TextRows rows(text, 9);
        QString rebuilt;
        for (qsizetype row = 0; row < rows.count(); ++row) {
            const qsizetype start = rows.start(row);
            // rowOf has to undo start for each row, however far into the text it lies.
            QCOMPARE(rows.rowOf(start), row);
            QVERIFY(rows.text(row).size() <= 9);
            // After a wrapped row, start equals the size so far and nothing is added; after a line
            // break it is one more, and one break is filled in. A letter lost between rows would
            // appear as a break and fail the comparison below.
            rebuilt.resize(start, QLatin1Char('\n')); // the line breaks between rows
            rebuilt += rows.text(row);
        }
        // Fills in a final line break that no later row's start has accounted for.
        rebuilt.resize(text.size(), QLatin1Char('\n'));
        QCOMPARE(rebuilt, text);
    }

    void theEndOfA16MiBAnswerIsReachedAndCopiedWhole()
    {
        const QString prompt = QStringLiteral("Evaluation result: <")
            + QString(16 * 1024 * 1024, QLatin1Char('9')) + QStringLiteral("1234>");
        // This and lastRow start with different values, so they cannot compare equal if the
        // callback never runs.
        qsizetype lastRowShown = -1;
        qsizetype lastRow = -2;
        QString lastRowText;
        withShownView(prompt, [&](foundations::LongTextView &view) {
            view.setFocus();
            QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
            lastRowShown = view.firstVisibleRow() + view.visibleRowCount() - 1;
            lastRow = view.rowCount() - 1;
            lastRowText = view.rowText(lastRow);
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        });
        QCOMPARE(lastRowShown, lastRow);
        // The second condition requires the row to be the very tail of the prompt, with nothing
        // added to it.
        QVERIFY2(lastRowText.endsWith(QStringLiteral("1234>")) && prompt.endsWith(lastRowText),
            qPrintable(lastRowText));
        // Compared with == inside QVERIFY2, so that a failure prints the short message and not
        // texts of 16 MiB.
        QVERIFY2(QGuiApplication::clipboard()->text() == prompt,
            "select all and copy did not give the prompt exactly");
    }

    void aDragSelectsAcrossRowsWithNoBreakPutIn()
    {
        QString copied;
        QString expected;
        withShownView(LongPrompt, [&](foundations::LongTextView &view) {
            const qsizetype from = 3;
            // With 80 characters in a row this is 165: the drag crosses two row ends and selects
            // 162 characters, and no line break may appear among them.
            const qsizetype to = 2 * view.charactersPerRow() + 5;
            expected = LongPrompt.mid(from, to - from);
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, inside(view, from));
            QTest::mouseMove(view.viewport(), inside(view, to));
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, inside(view, to));
            QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
            copied = view.selectedText();
        });
        QCOMPARE(copied, expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void keysMoveTheSelectionsEnd_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        // The expected selection is this many rows times the row's width, plus charactersMore,
        // counted from the start of the prompt.
        QTest::addColumn<int>("rowsSelected"); // whole rows of the prompt's first line
        QTest::addColumn<int>("charactersMore");
        const QKeySequence shiftDown(Qt::ShiftModifier | Qt::Key_Down);
        const QKeySequence shiftRight(Qt::ShiftModifier | Qt::Key_Right);
        const QKeySequence shiftEnd(Qt::ShiftModifier | Qt::Key_End);
        const QKeySequence shiftLeft(Qt::ShiftModifier | Qt::Key_Left);
        QTest::newRow("shift+down selects a row") << QList { shiftDown } << 1 << 0;
        QTest::newRow("shift+right selects a character") << QList { shiftRight } << 0 << 1;
        // Down moves the end of the selection to the start of the second row, and End takes it to
        // that row's end, which makes two whole rows.
        QTest::newRow("shift+down, shift+end selects to the second row's end")
            << QList { shiftDown, shiftEnd } << 2 << 0;
        QTest::newRow("shift+left takes back")
            << QList { shiftRight, shiftRight, shiftLeft } << 0 << 1;
    }

    void keysMoveTheSelectionsEnd()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, rowsSelected);
        QFETCH(int, charactersMore);
        QString selected;
        int columns = 0;
        withShownView(LongPrompt, [&](foundations::LongTextView &view) {
            columns = view.charactersPerRow();
            // The click puts the fixed end of the selection at position 0; the keys then move the
            // other end.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inside(view, 0));
            for (const QKeySequence &key : keys)
                QTest::keyClick(&view, key[0].key(), key[0].keyboardModifiers());
            selected = view.selectedText();
        });
        // At 80 characters in a row, 2 rows and 0 more give the first 160 characters.
        QCOMPARE(selected, LongPrompt.left(rowsSelected * columns + charactersMore));
    }

    void enterInTheViewDismissesTheBox()
    {
        bool stillShown = true;
        withShownView(LongPrompt, [&](foundations::LongTextView &view) {
            view.setFocus();
            QTest::keyClick(&view, Qt::Key_Return);
            // Read right after the key, before the helper closes a box that is still open.
            stillShown = view.window()->isVisible();
        });
        QVERIFY2(!stillShown, "Enter in the view left the box open");
    }
};

QTEST_MAIN(LongTextViewTest)
#include "tst_LongTextView.moc"
