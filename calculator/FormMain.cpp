// SPDX-License-Identifier: MIT
// The window's start-up: the form as designed with the fonts its file cannot hold, its icon, frame
// and role, the wiring of every click to its handler, and Load. The handlers themselves live in
// NumberEntry.cpp and Evaluation.cpp.
#include "FormMain.h"

#include "DisplayFont.h"
#include "FixedDialogWindow.h"
#include "GuardedHandler.h"
#include "WindowIcon.h"
#include "ui_FormMain.h"

#include <QAccessibleWidget>

#include <utility>

namespace calculator {

namespace {

constexpr qreal DigitCaptionPointSize = 14.25;
constexpr qreal DisplayPointSize = 15.75;

// A window that is a plain widget reads as a filler to screen readers. Qt owns what this gives.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String(FormMain::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

FormMain::FormMain(foundations::EngineFactory createEngine, QWidget *parent)
    : QWidget(parent, foundations::FixedDialogFlags)
    , ui(std::make_unique<Ui::FormMain>())
    , engineFactory(std::move(createEngine))
{
    QAccessible::installFactory(accessibleWindow);
    ui->setupUi(this);
    setFractionalFonts();
    setWindowIcon(foundations::pngIcon(QStringLiteral(":/icons/qorve-calculator.png")));
    foundations::makeFixedDialogWindow(this);
    wireClicks();
    foundations::guarded(this, [this] { FormMain_Load(); });
}

FormMain::~FormMain() = default;

// The form's font is the captions' Arial, bold, in whole points only.
void FormMain::setFractionalFonts()
{
    QFont digitCaption = font();
    digitCaption.setPointSizeF(DigitCaptionPointSize);
    for (QPushButton *button : { ui->CommandNumber0, ui->CommandNumber1, ui->CommandNumber2,
             ui->CommandNumber3, ui->CommandNumber4, ui->CommandNumber5, ui->CommandNumber6,
             ui->CommandNumber7, ui->CommandNumber8, ui->CommandNumber9, ui->CommandClear })
        button->setFont(digitCaption);
    QFont display(DisplayFontFamily);
    display.setBold(true);
    display.setPointSizeF(DisplayPointSize);
    ui->TextDisplay->setFont(display);
}

void FormMain::wireClicks()
{
    using Handler = void (FormMain::*)();
    const std::pair<QPushButton *, Handler> clicks[] = {
        { ui->CommandClear, &FormMain::CommandClear_Click },
        { ui->CommandNumber0, &FormMain::CommandNumber0_Click },
        { ui->CommandNumber1, &FormMain::CommandNumber1_Click },
        { ui->CommandNumber2, &FormMain::CommandNumber2_Click },
        { ui->CommandNumber3, &FormMain::CommandNumber3_Click },
        { ui->CommandNumber4, &FormMain::CommandNumber4_Click },
        { ui->CommandNumber5, &FormMain::CommandNumber5_Click },
        { ui->CommandNumber6, &FormMain::CommandNumber6_Click },
        { ui->CommandNumber7, &FormMain::CommandNumber7_Click },
        { ui->CommandNumber8, &FormMain::CommandNumber8_Click },
        { ui->CommandNumber9, &FormMain::CommandNumber9_Click },
        { ui->CommandDot, &FormMain::CommandDot_Click },
        { ui->CommandChangeSign, &FormMain::CommandChangeSign_Click },
        { ui->CommandAdd, &FormMain::CommandAdd_Click },
        { ui->CommandSubtract, &FormMain::CommandSubtract_Click },
        { ui->CommandMultiply, &FormMain::CommandMultiply_Click },
        { ui->CommandDivide, &FormMain::CommandDivide_Click },
        { ui->CommandModulus, &FormMain::CommandModulus_Click },
        { ui->CommandResult, &FormMain::CommandResult_Click },
        { ui->CommandReverse, &FormMain::CommandReverse_Click },
    };
    for (const auto &[button, handler] : clicks)
        foundations::onClick(button, this, handler);
}

// Clear comes first, so the designed "0123456789" is never seen, even when the engine
// cannot be had.
void FormMain::FormMain_Load()
{
    CommandClear_Click();
    Engine = engineFactory();
    Engine.NewReference(ResultName);
}

} // namespace calculator
