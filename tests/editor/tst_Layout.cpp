// SPDX-License-Identifier: MIT
// The window as designed: every control's kind, container, caption, place, size and tab
// position, the window's caption, size and frame, captions that fit their controls, borders
// drawn whole at every scale, and what a screen reader announces.
#include "DrawnBorder.h"
#include "EditorUnderTest.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

using editortest::EditorUnderTest;

// Compares the live window with the Controls table, which holds the expected kind, container,
// caption, rectangle and focus position of each designed control. Several data functions make
// their rows from that table, and captionOf(), captionRect() and designedControlsInFocusChain()
// read the matching facts from the widgets. The remaining tests look at the window as a whole, its
// drawn borders and its accessible names. Tests that depend on what is on screen open the window
// first; those for the font and the icon only construct it.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void controlIsAsDesigned_data();
    void controlIsAsDesigned();
    void windowIsAFixedCentredDialog();
    void evaluateIsDefaultAndParamsHasNoScrollBars();
    void captionFitsItsControl_data();
    void captionFitsItsControl();
    void oneFontForTheWholeWindow();
    void windowIconIsDrawn();
    void textBoxBorderIsDrawnWholeAtEveryScale_data();
    void textBoxBorderIsDrawnWholeAtEveryScale();
    void fieldIsAnnouncedByItsLabel_data();
    void fieldIsAnnouncedByItsLabel();
    void windowIsAnnouncedAsADialog();
};

namespace {
// One designed control. The name is the widget's object name, by which the tests find it, so a
// renamed widget needs its row changed too.
struct Control {
    const char *name;
    const char *kind;
    const char *container;
    // Empty for the four text fields, which have no caption; the caption fitting test leaves those
    // out.
    const char *caption;
    // Left, top, width and height, relative to the container and not to the window, because it is
    // compared with QWidget::geometry().
    QRect geometry;
    // Position among all the designed controls, frames and labels included, so it is not the
    // number of Tab presses. The table is in this order, from 0 to 18.
    int tab;
};

// Places and sizes in pixels: the designed twips over 15, 200 as 13; then the tab index.
const Control Controls[] = {
    { "FrameStatementType", "QGroupBox", "FormMain", "Statement Type", { 8, 8, 585, 73 }, 0 },
    { "OptionNewReferenceStatement", "QRadioButton", "FrameStatementType", "New reference",
        { 13, 24, 185, 13 }, 1 },
    { "OptionGetMemberStatement", "QRadioButton", "FrameStatementType", "Get member",
        { 13, 48, 185, 13 }, 2 },
    { "OptionSynchronousMemberEvaluationStatement", "QRadioButton", "FrameStatementType",
        "Synchronous member evaluation", { 152, 24, 185, 13 }, 3 },
    { "OptionAsynchronousMemberEvaluationStatement", "QRadioButton", "FrameStatementType",
        "Asynchronous member evaluation", { 152, 48, 185, 13 }, 4 },
    { "OptionSynchronousStringEvaluationStatement", "QRadioButton", "FrameStatementType",
        "Synchronous string evaluation", { 384, 24, 185, 13 }, 5 },
    { "OptionAsynchronousStringEvaluationStatement", "QRadioButton", "FrameStatementType",
        "Asynchronous string evaluation", { 384, 48, 185, 13 }, 6 },
    { "FrameData", "QGroupBox", "FormMain", "Data", { 9, 88, 585, 225 }, 7 },
    { "LabelObject", "QLabel", "FrameData", "Object", { 12, 27, 41, 17 }, 8 },
    { "LabelMember", "QLabel", "FrameData", "Member", { 399, 27, 43, 17 }, 9 },
    { "LabelParams", "QLabel", "FrameData", "Params", { 12, 81, 43, 17 }, 10 },
    { "LabelResult", "QLabel", "FrameData", "Result", { 399, 54, 33, 17 }, 11 },
    { "TextObject", "QLineEdit", "FrameData", "", { 54, 21, 338, 46 }, 12 },
    { "TextMember", "QLineEdit", "FrameData", "", { 447, 21, 124, 19 }, 13 },
    { "TextResult", "QLineEdit", "FrameData", "", { 447, 48, 124, 19 }, 14 },
    { "TextParams", "QPlainTextEdit", "FrameData", "", { 54, 75, 517, 140 }, 15 },
    { "CommandClear", "QPushButton", "FormMain", "Clear", { 345, 321, 79, 25 }, 16 },
    { "CommandEvaluate", "QPushButton", "FormMain", "Evaluate", { 429, 321, 79, 25 }, 17 },
    { "CommandExit", "QPushButton", "FormMain", "Exit", { 513, 321, 79, 25 }, 18 },
};

// Qt has no common caption property, so each kind is asked in its own way. QAbstractButton covers
// both options and push buttons; a text field matches no branch and gives an empty string.
QString captionOf(const QWidget *control)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

// Where the control draws its caption, by the style in use.
QRect captionRect(const QWidget *control)
{
    QStyle *style = control->style();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        // Copies the widget's state, rectangle and font metrics but not its caption, so the text
        // has to be set separately or the label's rectangle would be worked out for an empty
        // title.
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    }
    if (const auto *option = qobject_cast<const QRadioButton *>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        // The contents exclude the round indicator and its spacing, so the caption is measured
        // against the room really left for it.
        return style->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(button);
        styleOption.text = button->text();
        // Leaves out the button's bevel and margins, as the style defines them.
        return style->subElementRect(QStyle::SE_PushButtonContents, &styleOption, button);
    }
    // Reached by labels, which draw their text straight into the contents rectangle.
    return control->contentsRect();
}

// The designed controls in the order of the window's focus chain, which frames and labels hold
// places in too; how Tab moves along it is the keyboard test's.
QStringList designedControlsInFocusChain(EditorUnderTest &editor)
{
    QStringList designed;
    for (const Control &control : Controls)
        designed << QString::fromLatin1(control.name);
    QStringList chain;
    // The focus chain is a ring through every widget of the window. The walk starts at the form
    // and stops on meeting it again; do-while is needed because the start and the end are the same
    // widget.
    const QWidget *widget = &editor.form();
    do {
        // Skips widgets that are not in the table, such as the viewport and scroll bars that a
        // text edit brings along; they would otherwise shift the positions of the controls after
        // them.
        if (designed.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != &editor.form());
    return chain;
}
} // namespace

void TestLayout::controlIsAsDesigned_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tab");
    // The row is named after the control, and the test reads that name back from the data tag, so
    // the tag must remain the exact object name.
    for (const Control &control : Controls)
        QTest::newRow(control.name) << control.kind << control.container << control.caption
                                    << control.geometry << control.tab;
}

void TestLayout::controlIsAsDesigned()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, tab);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QWidget *control = editor.control(name);
    // Compares the exact class name, so a subclass with its own Q_OBJECT would fail even though it
    // behaves like the designed kind.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->geometry(), geometry);
    // The index is -1 when the control is missing from the chain, which matches no row.
    QCOMPARE(designedControlsInFocusChain(editor).indexOf(name), tab);
    QVERIFY2(control->isVisible(), "the control is not shown");
}

void TestLayout::windowIsAFixedCentredDialog()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor::FormMain &form = editor.form();

    QCOMPARE(form.windowTitle(), QStringLiteral("Qorve Editor"));
    QCOMPARE(form.size(), QSize(602, 354));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), QSize(602, 354));
    QCOMPARE(form.maximumSize(), QSize(602, 354));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), "no close box");
    QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), "a minimise button");
    QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), "a maximise button");
    // The window, frame and all, stands in the middle of the screen.
    const QPoint offset
        = form.frameGeometry().center() - form.screen()->availableGeometry().center();
    // Centres are whole pixels, so an odd difference between window and screen size cannot be
    // split evenly. One pixel off in one direction is allowed; one pixel in both, a Manhattan
    // length of 2, is not.
    QVERIFY2(offset.manhattanLength() <= 1,
        qPrintable(
            QStringLiteral("the window is off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestLayout::evaluateIsDefaultAndParamsHasNoScrollBars()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    // The default button is the one that Enter presses from a field.
    QVERIFY2(editor.button(QStringLiteral("CommandEvaluate"))->isDefault(),
        "Evaluate is not the default button");
    QVERIFY2(!editor.button(QStringLiteral("CommandClear"))->isDefault(), "Clear is default");
    QVERIFY2(!editor.button(QStringLiteral("CommandExit"))->isDefault(), "Exit is default");
    QPlainTextEdit *params = editor.params();
    // The policy is checked, not the present look: with scroll bars as needed, an empty field
    // would show none either.
    QCOMPARE(params->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(params->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestLayout::captionFitsItsControl_data()
{
    QTest::addColumn<QString>("name");
    for (const Control &control : Controls) {
        // Tests the first character, so an empty caption makes no row. Of the 19 controls, the 15
        // with a caption remain.
        if (*control.caption)
            QTest::newRow(control.caption) << control.name;
    }
}

void TestLayout::captionFitsItsControl()
{
    QFETCH(QString, name);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    const QWidget *control = editor.control(name);
    const QRect room = captionRect(control);
    const QFontMetrics metrics(control->font());
    // The room needed is the caption's advance width by the full line height of the control's own
    // font, whichever letters the caption has.
    const QSize needed(metrics.horizontalAdvance(captionOf(control)), metrics.height());
    // The caption must fit the room the style gives it, and that room must itself lie inside the
    // control; otherwise a caption could fit its rectangle and still be cut off at the control's
    // edge.
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height()
            && control->rect().contains(room),
        qPrintable(QStringLiteral("in %1 %2 pt the caption needs %3x%4 px, it has %5x%6 "
                                  "within %7x%8")
                       .arg(QFontInfo(control->font()).family())
                       .arg(QFontInfo(control->font()).pointSizeF())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height())
                       .arg(control->width())
                       .arg(control->height())));
}

void TestLayout::oneFontForTheWholeWindow()
{
    EditorUnderTest editor;
    const QFont windowFont = editor.form().font();
    for (const Control &control : Controls) {
        const QWidget *widget = editor.control(QString::fromLatin1(control.name));
        // Compares with the form's font, so a control that was given its own font is named in the
        // failure.
        QVERIFY2(widget->font() == windowFont,
            qPrintable(
                QStringLiteral("%1 draws in %2").arg(control.name, widget->font().toString())));
    }
    // QFontInfo tells the font actually in use, not the one asked for, so a silent substitution on
    // a machine without the font fails here.
    QCOMPARE(QFontInfo(windowFont).family(), QStringLiteral("Liberation Sans"));
}

void TestLayout::windowIconIsDrawn()
{
    EditorUnderTest editor;
    // An icon whose image could not be loaded gives a null pixmap, so this checks more than that
    // an icon was set.
    QVERIFY2(!editor.form().windowIcon().pixmap(32).isNull(), "the window has no icon");
}

// Scales of the screens in use: whole, and the fractional ones where a one-pixel line falls
// between device pixels.
void TestLayout::textBoxBorderIsDrawnWholeAtEveryScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("scale");
    // Four fields at five scales make twenty rows. At 1.25 a one-pixel line covers one and a
    // quarter device pixels, the kind of case in which a side can vanish.
    for (const char *name : { "TextObject", "TextMember", "TextResult", "TextParams" }) {
        for (const qreal scale : { 1.0, 1.25, 1.5, 1.75, 2.0 })
            QTest::addRow("%s at %g", name, scale) << name << scale;
    }
}

void TestLayout::textBoxBorderIsDrawnWholeAtEveryScale()
{
    QFETCH(QString, name);
    QFETCH(qreal, scale);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    // The whole form is drawn into an image at the given scale, so the check does not depend on
    // the scale of the screen the test runs on.
    const QImage image = testsupport::renderAtScale(&editor.form(), scale);
    // Returns the names of the sides without a border, which lets the failure say which ones are
    // missing.
    const QStringList missing = testsupport::missingBorderSides(image, editor.control(name));
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("no border on the %1").arg(missing.join(QStringLiteral(", ")))));
}

// The expected names are the captions of the labels beside the fields, since a text field has no
// caption of its own to announce.
void TestLayout::fieldIsAnnouncedByItsLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("announced");
    QTest::newRow("Object") << "TextObject"
                            << "Object";
    QTest::newRow("Member") << "TextMember"
                            << "Member";
    QTest::newRow("Result") << "TextResult"
                            << "Result";
    QTest::newRow("Params") << "TextParams"
                            << "Params";
}

void TestLayout::fieldIsAnnouncedByItsLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, announced);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(editor.control(name));
    // The query gives null for an object without an accessible interface, so this must come before
    // the pointer is used.
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), announced);
    // The multi-line Params field must have the same role as the three single-line ones.
    QCOMPARE(field->role(), QAccessible::EditableText);
}

void TestLayout::windowIsAnnouncedAsADialog()
{
    EditorUnderTest editor;
    QVERIFY(editor.open());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&editor.form());
    QVERIFY(window);
    // The role makes a screen reader present the window as a dialog, and the name it reads out is
    // the same as the title.
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Qorve Editor"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
