// SPDX-License-Identifier: MIT
#include "FormMain.h"

#include "EnterPressesDefault.h"
#include "FixedDialogWindow.h"
#include "GuardedHandler.h"
#include "OptionButtonStyle.h"
#include "ShowMessage.h"
#include "TextBoxFrameStyle.h"
#include "WindowIcon.h"
#include "ui_FormMain.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace editor {

namespace {
// One press of Evaluate becomes at most one engine call: the checked option picks a statement
// procedure, which stops at the first blank required field, hands the field texts to Engine and
// reports in a message box. Statements that yield an answer leave it in StatementResult, while the
// others leave that field untouched. The window must be built and loaded before this works, since
// loading is what puts a usable engine in place.
const QString ReferenceNameMissing = QStringLiteral("ERROR: Reference name not indicated");
const QString ObjectNameMissing = QStringLiteral("ERROR: Object name not indicated");
const QString MemberNameMissing = QStringLiteral("ERROR: Member name not indicated");
const QString ResultNameMissing = QStringLiteral("ERROR: Result name not indicated");
const QString NewReferenceCreated = QStringLiteral("New reference created");
const QString MemberValue = QStringLiteral("Member value: ");
const QString EvaluationResult = QStringLiteral("Evaluation result: ");
const QString StatementEvaluated = QStringLiteral("Statement evaluated");
const QString StatementInvocated = QStringLiteral("Statement invocated");
} // namespace

FormMain::FormMain(foundations::EngineFactory createEngine, QWidget *parent)
    : QDialog(parent, foundations::FixedDialogFlags)
    , ui(std::make_unique<Ui::FormMain>())
    , optionButtonStyle(std::make_unique<OptionButtonStyle>())
    , textBoxFrameStyle(std::make_unique<TextBoxFrameStyle>())
{
    // This creates the widgets behind every ui pointer used below, so it has to come before them.
    ui->setupUi(this);
    setWindowIcon(foundations::pngIcon(QStringLiteral(":/icons/qorve-editor.png")));
    foundations::makeFixedDialogWindow(this);
    const auto statementTypes = ui->FrameStatementType->findChildren<QRadioButton *>();
    // QWidget::setStyle takes no ownership, so the window holds the one style object that all
    // these buttons share.
    for (QRadioButton *option : statementTypes)
        option->setStyle(optionButtonStyle.get());
    ui->TextParams->setStyle(textBoxFrameStyle.get());
    paramsEnterKey = std::make_unique<EnterPressesDefault>(ui->TextParams);
    foundations::onClick(ui->CommandClear, this, &FormMain::CommandClear_Click);
    foundations::onClick(ui->CommandEvaluate, this, &FormMain::CommandEvaluate_Click);
    foundations::onClick(ui->CommandExit, this, &FormMain::CommandExit_Click);
    foundations::guarded(this, [&] { FormMain_Load(createEngine); });
}

// Defaulted here, where the types that the header only forward-declares are complete and
// unique_ptr can delete them.
FormMain::~FormMain() = default;

void FormMain::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps Esc from QDialog, which would reject the dialog by itself; clicking the
    // button gives the key and the mouse the same path.
    if (event->matches(QKeySequence::Cancel)) {
        ui->CommandExit->click();
        return;
    }
    // Enter sent on from TextParams by EnterPressesDefault also arrives here, and QDialog then
    // clicks the default button.
    QDialog::keyPressEvent(event);
}

void FormMain::FormMain_Load(const foundations::EngineFactory &createEngine)
{
    // Clearing comes first, so the fields are blank even if creating the engine throws.
    CommandClear_Click();
    Engine = createEngine();
}

void FormMain::CommandClear_Click()
{
    ui->TextObject->setText(QString());
    ui->TextMember->setText(QString());
    ui->TextResult->setText(QString());
    ui->TextParams->setPlainText(QString());
}

// Each branch returns, so one press runs one statement. StatementResult and the chosen option
// survive Clear, which empties only the four text fields.
void FormMain::CommandEvaluate_Click()
{
    if (ui->OptionNewReferenceStatement->isChecked()) {
        NewReferenceStatement();
        return;
    }
    if (ui->OptionGetMemberStatement->isChecked()) {
        GetMemberStatement();
        return;
    }
    if (ui->OptionSynchronousMemberEvaluationStatement->isChecked()) {
        SynchronousMemberEvaluationStatement();
        return;
    }
    if (ui->OptionAsynchronousMemberEvaluationStatement->isChecked()) {
        AsynchronousMemberEvaluationStatement();
        return;
    }
    if (ui->OptionSynchronousStringEvaluationStatement->isChecked()) {
        SynchronousStringEvaluationStatement();
        return;
    }
    // Whatever the state of its own button, the last type is what remains.
    AsynchronousStringEvaluationStatement();
}

void FormMain::CommandExit_Click()
{
    close();
}

void FormMain::NewReferenceStatement()
{
    if (isMissing(ui->TextObject, ReferenceNameMissing))
        return;
    // A failed engine call throws, so the success message below is reached only after the
    // reference was made.
    Engine.NewReference(ui->TextObject->text());
    foundations::ShowMessage(this, NewReferenceCreated);
}

void FormMain::GetMemberStatement()
{
    // isMissing shows a message as a side effect, and || stops at the first true. With an object
    // given but member and result both blank, only the member is reported and gets the focus.
    if (isMissing(ui->TextObject, ObjectNameMissing) || isMissing(ui->TextMember, MemberNameMissing)
        || isMissing(ui->TextResult, ResultNameMissing))
        return;
    // If the call throws, the assignment never happens and StatementResult keeps the answer from
    // before.
    StatementResult
        = Engine.GetMember(ui->TextObject->text(), ui->TextMember->text(), ui->TextResult->text());
    foundations::ShowMessage(this, MemberValue + StatementResult);
}

void FormMain::SynchronousMemberEvaluationStatement()
{
    if (isMissing(ui->TextObject, ObjectNameMissing)
        || isMissing(ui->TextMember, MemberNameMissing))
        return;
    // The parameters and the result name may be blank here; they go to the engine as they are.
    StatementResult = Engine.EvaluateMember(
        ui->TextObject->text(), ui->TextMember->text(), paramsText(), ui->TextResult->text());
    showEvaluationResult();
}

void FormMain::AsynchronousMemberEvaluationStatement()
{
    if (isMissing(ui->TextObject, ObjectNameMissing)
        || isMissing(ui->TextMember, MemberNameMissing))
        return;
    // Nothing is stored, so StatementResult still holds the answer of an earlier statement.
    Engine.InvokeMember(ui->TextObject->text(), ui->TextMember->text(), paramsText());
    foundations::ShowMessage(this, StatementInvocated);
}

void FormMain::SynchronousStringEvaluationStatement()
{
    // The member field plays no part in string statements, so its text is neither checked nor
    // sent.
    if (isMissing(ui->TextObject, ObjectNameMissing))
        return;
    StatementResult
        = Engine.EvaluateString(ui->TextObject->text(), paramsText(), ui->TextResult->text());
    showEvaluationResult();
}

void FormMain::AsynchronousStringEvaluationStatement()
{
    if (isMissing(ui->TextObject, ObjectNameMissing))
        return;
    Engine.InvokeString(ui->TextObject->text(), paramsText());
    foundations::ShowMessage(this, StatementInvocated);
}

// The focus goes to the missing field before the message, so the user can type there next.
bool FormMain::isMissing(QLineEdit *field, const QString &message)
{
    // The text is not trimmed, so a single space counts as filled in.
    if (!field->text().isEmpty())
        return false;
    field->setFocus();
    foundations::ShowMessage(this, message);
    return true;
}

// The text as typed, its line breaks as "\n"; toPlainText would also turn no-break spaces into
// plain ones.
QString FormMain::paramsText() const
{
    QString text = ui->TextParams->document()->toRawText();
    // toRawText separates paragraphs with U+2029, so two typed lines "a" and "b" become "a\nb"
    // here.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void FormMain::showEvaluationResult()
{
    // An empty answer gives "Statement evaluated", while "42" gives "Evaluation result: 42".
    foundations::ShowMessage(
        this, StatementResult.isEmpty() ? StatementEvaluated : EvaluationResult + StatementResult);
}

} // namespace editor
