// SPDX-License-Identifier: MIT
// The editor's one window: its fields, the Clear, Evaluate and Exit handlers and the six
// statement procedures. What a statement means is the engine's; this only gathers the texts.
#pragma once

#include "Engine.h"

#include <QDialog>

#include <memory>

class QLineEdit;
namespace Ui {
class FormMain;
}

class FormMainProbe;

namespace editor {

class EnterPressesDefault;
class OptionButtonStyle;
class TextBoxFrameStyle;

class FormMain : public QDialog {
    Q_OBJECT
public:
    explicit FormMain(foundations::EngineFactory createEngine = foundations::createQorveVM,
        QWidget *parent = nullptr);
    ~FormMain() override;

protected:
    // Esc presses the cancel button, as Enter presses the default one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ::FormMainProbe; // the tests read StatementResult and Engine

    void FormMain_Load(const foundations::EngineFactory &createEngine);
    void CommandClear_Click();
    void CommandEvaluate_Click();
    void CommandExit_Click();

    void NewReferenceStatement();
    void GetMemberStatement();
    void SynchronousMemberEvaluationStatement();
    void AsynchronousMemberEvaluationStatement();
    void SynchronousStringEvaluationStatement();
    void AsynchronousStringEvaluationStatement();

    bool isMissing(QLineEdit *field, const QString &message);
    QString paramsText() const;
    void showEvaluationResult();

    std::unique_ptr<Ui::FormMain> ui;
    std::unique_ptr<OptionButtonStyle> optionButtonStyle;
    std::unique_ptr<TextBoxFrameStyle> textBoxFrameStyle;
    std::unique_ptr<EnterPressesDefault> paramsEnterKey;

    foundations::Engine Engine;
    QString StatementResult;
};

} // namespace editor
