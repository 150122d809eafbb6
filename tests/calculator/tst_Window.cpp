// SPDX-License-Identifier: MIT
// The calculator window as the user meets it: every button's place, caption, font and tab
// stop; the display's look at every scale; the frame; what a screen reader announces; and that
// the keyboard only moves focus and presses.
#include "CalculatorUnderTest.h"
#include "DisplayFont.h"
#include "DrawnBorder.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using calculator::CalculatorState;
using calculator::CalculatorUnderTest;
using calculator::FormMain;
using calculator::request;
using calculator::Requests;

// Checks a real FormMain from outside: widgets are found by object name, then measured, rendered,
// clicked or sent key events. Each test function builds its own CalculatorUnderTest, so nothing
// typed in one row reaches the next; only the display font, registered once before the tests, is
// shared. The table-driven tests take their rows from the function of the same name ending in
// _data. Tests that depend on keyboard focus first wait for the window to become active.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buttons_data();
    void buttons();
    void display();
    void displayShowsCyanOnBlack();
    void displayIsDrawnWholeAtEveryScale_data();
    void displayIsDrawnWholeAtEveryScale();
    void frame();
    void windowIsAnnouncedAsAWindow();
    void opensWithTheFocusOnEquals();
    void clickRunsTheHandlerOfItsRow_data();
    void clickRunsTheHandlerOfItsRow();
    void typingChangesNothing_data();
    void typingChangesNothing();
    void spacePressesTheFocusedButton_data();
    void spacePressesTheFocusedButton();
};

namespace {
// The widgets that Tab visits, in order, starting after the window itself.
QList<QWidget *> tabOrder(QWidget *window)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window, which is
    // itself left out. Widgets that take focus by click only, or not at all, are skipped, so
    // positions in the list count Tab stops and not children.
    QList<QWidget *> order;
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget;
    return order;
}
} // namespace

void WindowTest::initTestCase()
{
    // Qt Test calls this once before the first test function. Without the registration Qt could
    // substitute another family, and the QFontInfo check in display() would fail.
    calculator::registerDisplayFont();
}

void WindowTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("accessibleName");

    // Both sizes are declared qreal because a value streamed into a row must have exactly its
    // column's type; a plain 12 would be an int and be rejected.
    const qreal digit = 14.25;
    const qreal other = 12;
    // Places are the twips of the layout over 15.
    QTest::newRow("7") << "CommandNumber7"
                       << "7" << QPoint(8, 48) << digit << 1 << "7";
    // Columns and rows are 40 pixels apart. With buttons 33 wide that leaves gaps of 7, and the
    // last column ends at 168 + 33 = 201, 8 short of the window's width of 209.
    QTest::newRow("8") << "CommandNumber8"
                       << "8" << QPoint(48, 48) << digit << 2 << "8";
    QTest::newRow("9") << "CommandNumber9"
                       << "9" << QPoint(88, 48) << digit << 3 << "9";
    QTest::newRow("+") << "CommandAdd"
                       << "+" << QPoint(128, 48) << other << 4 << "Add";
    // C stands in the operator column but has the larger size of the digits.
    QTest::newRow("C") << "CommandClear"
                       << "C" << QPoint(168, 48) << digit << 5 << "Clear";
    QTest::newRow("4") << "CommandNumber4"
                       << "4" << QPoint(8, 88) << digit << 6 << "4";
    QTest::newRow("5") << "CommandNumber5"
                       << "5" << QPoint(48, 88) << digit << 7 << "5";
    QTest::newRow("6") << "CommandNumber6"
                       << "6" << QPoint(88, 88) << digit << 8 << "6";
    QTest::newRow("-") << "CommandSubtract"
                       << "-" << QPoint(128, 88) << other << 9 << "Subtract";
    // Where the caption is a sign or an abbreviation, the accessible name is a word, so the two
    // columns must be kept apart.
    QTest::newRow("1/x") << "CommandReverse"
                         << "1/x" << QPoint(168, 88) << other << 10 << "Reciprocal";
    QTest::newRow("1") << "CommandNumber1"
                       << "1" << QPoint(8, 128) << digit << 11 << "1";
    QTest::newRow("2") << "CommandNumber2"
                       << "2" << QPoint(48, 128) << digit << 12 << "2";
    QTest::newRow("3") << "CommandNumber3"
                       << "3" << QPoint(88, 128) << digit << 13 << "3";
    QTest::newRow("*") << "CommandMultiply"
                       << "*" << QPoint(128, 128) << other << 14 << "Multiply";
    QTest::newRow("%") << "CommandModulus"
                       << "%" << QPoint(168, 128) << other << 15 << "Modulus";
    QTest::newRow("0") << "CommandNumber0"
                       << "0" << QPoint(8, 168) << digit << 16 << "0";
    QTest::newRow("+/-") << "CommandChangeSign"
                         << "+/-" << QPoint(48, 168) << other << 17 << "Change sign";
    QTest::newRow(".") << "CommandDot"
                       << "." << QPoint(88, 168) << other << 18 << "Decimal point";
    QTest::newRow("/") << "CommandDivide"
                       << "/" << QPoint(128, 168) << other << 19 << "Divide";
    // Last in the grid but first in the Tab order, so the other buttons count from 1 and the
    // display comes after them at 20.
    QTest::newRow("=") << "CommandResult"
                       << "=" << QPoint(168, 168) << other << 0 << "Equals";
}

void WindowTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(qreal, pointSize);
    QFETCH(int, tabIndex);
    QFETCH(QString, accessibleName);

    CalculatorUnderTest calculator;
    auto *button = calculator.form().findChild<QPushButton *>(name);
    // findChild gives null for an unknown name, so this has to come before the pointer is used.
    QVERIFY2(button, qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(button->geometry(), QRect(place, QSize(33, 33)));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
    QVERIFY2(button->font().bold(), "the caption is not bold");
    QCOMPARE(button->font().pointSizeF(), pointSize);
    // indexOf gives -1 for a button that Tab doesn't reach, which matches no row.
    QCOMPARE(tabOrder(&calculator.form()).indexOf(button), tabIndex);
    QCOMPARE(button->accessibleName(), accessibleName);
    // The line above reads the property that was set; this one asks the interface that assistive
    // tools query.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), accessibleName);
    // In a dialog, a button with either property can answer Enter even when the focus is
    // elsewhere.
    QVERIFY2(!button->autoDefault() && !button->isDefault(), "Enter would press this button");
    // A caption that does not fit would be cut: the font must leave room inside the frame.
    const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(caption);
    // Two pixels are kept free on each side: in a button 33 wide the caption may take 28 at most.
    QVERIFY2(captionWidth < button->width() - 4,
        qPrintable(QStringLiteral("caption %1 px wide").arg(captionWidth)));
}

void WindowTest::display()
{
    CalculatorUnderTest calculator;
    auto *display = calculator.form().findChild<QLineEdit *>(QStringLiteral("TextDisplay"));
    QVERIFY(display);
    // The right edge is 8 + 193 = 201, in line with the last column of buttons.
    QCOMPARE(display->geometry(), QRect(8, 8, 193, 29));
    QCOMPARE(display->text(), QStringLiteral("0"));
    QVERIFY2(display->isReadOnly(), "the user could type into the display");
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    QCOMPARE(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(display->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(display->palette().color(QPalette::Text), QColor(0, 255, 255));
    QCOMPARE(display->font().family(), calculator::DisplayFontFamily);
    // font() returns the family that was asked for, even when it isn't installed. QFontInfo
    // returns the one really used, so this line catches a silent substitution.
    QCOMPARE(QFontInfo(display->font()).family(), calculator::DisplayFontFamily);
    QVERIFY2(display->font().bold(), "the display's font is not bold");
    QCOMPARE(display->font().pointSizeF(), 15.75);
    QCOMPARE(display->accessibleName(), QStringLiteral("Result display"));
    // The read-only display is still a Tab stop, after the twenty buttons at 0 to 19.
    QCOMPARE(tabOrder(&calculator.form()).indexOf(display), 20);
}

void WindowTest::displayShowsCyanOnBlack()
{
    CalculatorUnderTest calculator;
    auto *display = calculator.form().findChild<QLineEdit *>(QStringLiteral("TextDisplay"));
    const QImage image = display->grab().toImage();
    // Three pixels are cut from each side so that the border isn't counted as background or text.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    int black = 0;
    int cyan = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each comparison adds 1 or 0. Black must match exactly, while cyan has some tolerance
            // because smoothed edges of the digit blend into the background.
            black += pixel == QColor(Qt::black);
            cyan += pixel.red() < 64 && pixel.green() > 192 && pixel.blue() > 192;
        }
    }
    const int all = inside.width() * inside.height();
    QVERIFY2(
        black > all / 2, qPrintable(QStringLiteral("%1 of %2 pixels black").arg(black).arg(all)));
    // A minimum well below a whole digit's area; it only tells a drawn 0 from an empty field.
    QVERIFY2(cyan > 20, qPrintable(QStringLiteral("%1 cyan pixels: the 0 is not drawn").arg(cyan)));
}

void WindowTest::displayIsDrawnWholeAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    // Whole and fractional factors are both needed: at the fractional ones, edges can fall between
    // device pixels and be rounded away.
    for (const qreal scale : { 1.0, 1.25, 1.5, 1.75, 2.0 })
        QTest::addRow("at %g", scale) << scale;
}

// Its border on every side, and the whole height of a digit inside it.
void WindowTest::displayIsDrawnWholeAtEveryScale()
{
    QFETCH(qreal, scale);

    CalculatorUnderTest calculator;
    // An 8 has strokes at its very top and bottom, so the rows it colours give the height of a
    // digit.
    QVERIFY(calculator.press("8"));
    auto *display = calculator.form().findChild<QLineEdit *>(QStringLiteral("TextDisplay"));
    const QImage image = testsupport::renderAtScale(&calculator.form(), scale);
    const QStringList missing = testsupport::missingBorderSides(image, display);
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("no border on the %1").arg(missing.join(QStringLiteral(", ")))));

    // The display's rectangle in device pixels, less 2 on each side for the border. At 1.5 the
    // position 8 becomes 12 and the size 193 by 29 rounds to 290 by 44, so the face starts at 14
    // and measures 286 by 40.
    const QRect face(display->pos() * scale + QPoint(2, 2), display->size() * scale - QSize(4, 4));
    // The limits start crossed, so the first text pixel sets both. If none is found they stay
    // crossed, the height comes out negative and the check below fails.
    int top = face.bottom();
    int bottom = face.top();
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            // High green with low red picks the cyan text and leaves out black and grey or white
            // edges.
            if (qGreen(image.pixel(x, y)) > 192 && qRed(image.pixel(x, y)) < 64) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    const int digitHeight = QFontMetrics(display->font()).capHeight() * scale;
    // The true height is bottom - top + 1; the extra 1 lets a digit be one pixel short through
    // rounding. Rows 20 to 39 are 20 pixels high and pass for a digitHeight of up to 21.
    QVERIFY2(bottom - top + 2 >= digitHeight,
        qPrintable(QStringLiteral("the 8 is %1 device pixels high, its font's capitals %2")
                       .arg(bottom - top + 1)
                       .arg(digitHeight)));
}

void WindowTest::frame()
{
    CalculatorUnderTest calculator;
    FormMain &form = calculator.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Qorve Calculator"));
    QCOMPARE(form.size(), QSize(209, 209));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(form.minimumSize(), QSize(209, 209));
    QCOMPARE(form.maximumSize(), QSize(209, 209));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY2(flags & Qt::WindowCloseButtonHint, "no close box");
    QVERIFY2(!(flags & Qt::WindowMinimizeButtonHint), "a minimize button");
    QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), "a maximize button");
    // An icon that couldn't be loaded gives a null pixmap, not an error, so a picture is asked
    // for.
    QVERIFY2(!form.windowIcon().pixmap(32).isNull(), "no window icon");
    // The window, frame and all, stands in the middle of the screen.
    const QPoint offset
        = form.frameGeometry().center() - form.screen()->availableGeometry().center();
    // Centres of rectangles are whole pixels, so an even and an odd size can't match exactly. One
    // pixel off along one axis is accepted, one along both is not.
    QVERIFY2(offset.manhattanLength() <= 1,
        qPrintable(
            QStringLiteral("the window is off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void WindowTest::windowIsAnnouncedAsAWindow()
{
    CalculatorUnderTest calculator;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&calculator.form());
    QVERIFY(window);
    // The role is what makes a screen reader treat the form as a window; the name alone wouldn't
    // show a wrong role.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Qorve Calculator"));
}

void WindowTest::opensWithTheFocusOnEquals()
{
    CalculatorUnderTest calculator;
    // QApplication::focusWidget() is null while no window of the program is active, so comparing
    // earlier would fail at random.
    QVERIFY(QTest::qWaitForWindowActive(&calculator.form()));
    QCOMPARE(QApplication::focusWidget(),
        calculator.form().findChild<QWidget *>(QStringLiteral("CommandResult")));
}

// Each button clicked by its name, after keys that make its effect plain: a miswired button
// shows as the wrong digit, symbol or request.
void WindowTest::clickRunsTheHandlerOfItsRow_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<CalculatorState>("after");
    QTest::addColumn<Requests>("requests");

    const bool set = true;
    const bool clear = false;
    for (int digit = 0; digit <= 9; ++digit) {
        const QString text = QString::number(digit);
        // The 1 typed first makes the 0 button testable: on a fresh display, pressing 0 shows the
        // same 0 as pressing nothing.
        QTest::addRow("1 then %d shows 1%d", digit, digit)
            << "1"
            << "CommandNumber" + text << CalculatorState { "1" + text, "", "", "", clear, clear }
            << Requests {};
    }
    QTest::newRow("1 then . shows 1.")
        << "1"
        << "CommandDot" << CalculatorState { "1.", "", "", "", clear, set } << Requests {};
    QTest::newRow("1 then +/- shows -1")
        << "1"
        << "CommandChangeSign" << CalculatorState { "-1", "", "", "", clear, clear } << Requests {};
    QTest::newRow("C empties 1 + 2")
        << "1 + 2"
        << "CommandClear" << CalculatorState { "0", "", "", "", set, clear } << Requests {};
    const struct {
        const char *button;
        const char *symbol;
    } operators[] = { { "CommandAdd", "+" }, { "CommandSubtract", "-" }, { "CommandMultiply", "*" },
        { "CommandDivide", "/" }, { "CommandModulus", "%" } };
    // The symbol goes in as an argument of the format, so the % of CommandModulus is printed and
    // not read as a format directive.
    for (const auto &[button, symbol] : operators)
        QTest::addRow("%s takes 1 with %s", button, symbol)
            << "1" << button << CalculatorState { "1", "1", "", symbol, set, clear } << Requests {};
    // The 9 is the answer that the test function queues, not the sum. What shows the wiring is the
    // request: first operand, operator, second operand.
    QTest::newRow("= sends 1 + 2")
        << "1 + 2"
        << "CommandResult" << CalculatorState { "9", "", "", "", set, clear }
        << Requests { request("<1>", "<+>", "<2>") };
    // The reciprocal is sent as an ordinary division, with 1 as the first operand and the
    // displayed 4 as the second.
    QTest::newRow("1/x sends 1 / 4")
        << "4"
        << "CommandReverse" << CalculatorState { "9", "", "", "", set, clear }
        << Requests { request("<1>", "</>", "<4>") };
}

void WindowTest::clickRunsTheHandlerOfItsRow()
{
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(CalculatorState, after);
    QFETCH(Requests, requests);

    // The answer is given for each row, but rows with empty Requests must finish without using it.
    CalculatorUnderTest calculator({ QStringLiteral("<9>") });
    QVERIFY(calculator.press(before));
    auto *clicked = calculator.form().findChild<QPushButton *>(button);
    QVERIFY2(clicked, qPrintable(button + QStringLiteral(" is missing")));
    // Only this click goes through the object name; the keys before it merely set the scene.
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(calculator.state(), after);
    QCOMPARE(calculator.evaluations(), requests);
    QCOMPARE(calculator.messages(), QStringList());
}

void WindowTest::typingChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<Qt::Key>>("keys");

    // The lists are typed as QList<Qt::Key> to match the column; Qt Test rejects a value of
    // another type.
    const QList<Qt::Key> digits { Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5 };
    const QList<Qt::Key> signs { Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash,
        Qt::Key_Percent, Qt::Key_Equal };
    const QList<Qt::Key> editing { Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_C };
    QTest::newRow("digits on =") << "CommandResult" << digits;
    QTest::newRow("operator signs on =") << "CommandResult" << signs;
    // The main Enter key and the one on the keypad have different key codes, so both are sent.
    QTest::newRow("Enter on =") << "CommandResult" << QList { Qt::Key_Return, Qt::Key_Enter };
    QTest::newRow("Esc on =") << "CommandResult" << QList { Qt::Key_Escape };
    QTest::newRow("Enter on 7") << "CommandNumber7" << QList { Qt::Key_Return, Qt::Key_Enter };
    QTest::newRow("digits into the display") << "TextDisplay" << digits;
    QTest::newRow("editing keys in the display") << "TextDisplay" << editing;
    QTest::newRow("Esc in the display") << "TextDisplay" << QList { Qt::Key_Escape };
}

void WindowTest::typingChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(QList<Qt::Key>, keys);

    CalculatorUnderTest calculator;
    QVERIFY(QTest::qWaitForWindowActive(&calculator.form()));
    auto *widget = calculator.form().findChild<QWidget *>(target);
    // The focus starts on =, so it is moved to the row's target before the keys are sent.
    widget->setFocus();
    for (const Qt::Key key : keys)
        QTest::keyClick(widget, key);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(calculator.state(), (CalculatorState { "0", "", "", "", true, false }));
    // NewReference is the only engine operation expected from an untouched calculator, so a key
    // that triggered = would add to this list.
    QCOMPARE(calculator.operations(), QStringList { QStringLiteral("NewReference") });
    // Esc closes a dialog by default, and the state would look unchanged even then.
    QVERIFY2(calculator.form().isVisible(), "the window closed");
}

void WindowTest::spacePressesTheFocusedButton_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Requests>("requests");
    QTest::addColumn<QString>("display");

    // With nothing entered, = still asks the engine: both the first operand and the operator are
    // empty and the 0 on display is the second. No answer is queued here, so the display ends up
    // empty.
    QTest::newRow("Space on = at once calculates")
        << 0 << Requests { request("<>", "<>", "<0>") } << "";
    QTest::newRow("Tab then Space presses 7") << 1 << Requests {} << "7";
}

void WindowTest::spacePressesTheFocusedButton()
{
    QFETCH(int, tabs);
    QFETCH(Requests, requests);
    QFETCH(QString, display);

    CalculatorUnderTest calculator;
    QVERIFY(QTest::qWaitForWindowActive(&calculator.form()));
    // The focused widget is looked up again for each key because Tab has just moved it. One Tab
    // from = lands on 7.
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(calculator.evaluations(), requests);
    QCOMPARE(calculator.state().display, display);
}

QTEST_MAIN(WindowTest)
#include "tst_Window.moc"
