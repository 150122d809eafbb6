// SPDX-License-Identifier: MIT
#include "ShowMessage.h"

#include "LongTextView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QWidget>

namespace foundations {

namespace {

// A box's label wraps only between words, and lays out the whole of its text: past these, a
// prompt goes in a view that wraps anywhere, scrolls, and lays out only what is in sight.
constexpr qsizetype LongestWord = 80;
constexpr qsizetype LongestPrompt = 2000;
constexpr int ViewWidth = 480;
constexpr int MostViewRows = 16;

QString applicationTitle(QWidget *window)
{
    if (window && !window->window()->windowTitle().isEmpty())
        return window->window()->windowTitle();
    return QGuiApplication::applicationDisplayName();
}

bool needsLongTextView(const QString &prompt)
{
    if (prompt.size() > LongestPrompt)
        return true;
    qsizetype word = 0;
    for (const QChar character : prompt) {
        word = character.isSpace() ? 0 : word + 1;
        if (word > LongestWord)
            return true;
    }
    return false;
}

// Puts the view where the box's label was; the label keeps the text, so the box's text() is
// still the prompt, but it never lays it out.
void showInLongTextView(QMessageBox &box, const QString &prompt)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    auto *view = new LongTextView(prompt, ViewWidth, &box);
    view->setObjectName(QStringLiteral("qorve_message_view"));
    view->setFixedHeight(view->heightForRows(int(qMin<qsizetype>(view->rowCount(), MostViewRows))));
    delete box.layout()->replaceWidget(label, view);
    label->hide();
}

} // namespace

void ShowMessage(QWidget *window, const QString &prompt)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(window), QString(), QMessageBox::Ok,
        window ? window->window() : nullptr);
    // Answers carry "<" and ">": they must never be read as markup. Set before the text, which
    // is then never searched for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    if (needsLongTextView(prompt))
        showInLongTextView(box, prompt);
    else
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace foundations
