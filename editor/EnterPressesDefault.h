// SPDX-License-Identifier: MIT
// Gives a multi-line field the keys of a dialog's single-line ones: Enter presses the window's
// default button, and Ctrl+Enter is what breaks the line.
#pragma once

#include <QObject>

class QPlainTextEdit;

namespace editor {

class EnterPressesDefault : public QObject {
    Q_OBJECT
public:
    explicit EnterPressesDefault(QPlainTextEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_field;
};

} // namespace editor
