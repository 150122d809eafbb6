// SPDX-License-Identifier: MIT
#include "ShowMessage.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QWidget>

namespace foundations {

namespace {

// A box's label wraps only between words: past these, a prompt goes in a view that wraps
// anywhere and scrolls, so a long answer is neither cut off at the screen's edge nor slow.
constexpr qsizetype LongestWord = 80;
constexpr qsizetype LongestPrompt = 2000;
constexpr int ViewWidth = 480;
constexpr int MostViewLines = 16;

QString applicationTitle(QWidget *window)
{
    if (window && !window->window()->windowTitle().isEmpty())
        return window->window()->windowTitle();
    return QGuiApplication::applicationDisplayName();
}

bool needsWrappingView(const QString &prompt)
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

// Tall enough for the prompt's wrapped lines, up to a screenful's part; the rest scrolls.
int viewHeight(const QPlainTextEdit &view, const QString &prompt)
{
    const QFontMetrics metrics(view.font());
    const int margin = int(view.document()->documentMargin());
    const int usableWidth
        = ViewWidth - 2 * margin - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Past this many characters the view is full anyway; measuring them all would be slow.
    const QString measured = prompt.left(MostViewLines * usableWidth);
    int lines = 0;
    for (const QString &line : measured.split(QLatin1Char('\n')))
        lines += qMax(1, (metrics.horizontalAdvance(line) + usableWidth - 1) / usableWidth);
    return qMin(lines, MostViewLines) * metrics.lineSpacing() + 2 * margin + 2;
}

// Puts a read-only view of the prompt where the box's label was; the label keeps the text,
// so the box's text() is still the prompt.
void showInWrappingView(QMessageBox &box, const QString &prompt)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    auto *view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("qorve_message_view"));
    view->setPlainText(prompt);
    view->setReadOnly(true);
    view->setWordWrapMode(QTextOption::WrapAnywhere);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundRole(QPalette::Window);
    view->setFixedSize(ViewWidth, viewHeight(*view, prompt));
    delete box.layout()->replaceWidget(label, view);
    label->hide();
}

} // namespace

void ShowMessage(QWidget *window, const QString &prompt)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(window), prompt, QMessageBox::Ok,
        window ? window->window() : nullptr);
    // Answers carry "<" and ">": they must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (needsWrappingView(prompt))
        showInWrappingView(box, prompt);
    box.exec();
}

} // namespace foundations
