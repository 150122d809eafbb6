// SPDX-License-Identifier: MIT
// A read-only view of a long text, for the message box: rows of a fixed number of characters
// in the fixed-pitch font, of which only those in sight are laid out, so that an answer of
// many megabytes shows at once and scrolls. Mouse and keyboard select; Ctrl+C copies exactly
// the characters selected, with no break that the rows put in.
#pragma once

#include "TextRows.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

class QTextLayout;

namespace foundations {

class LongTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // As wide as given; as many characters to a row as fit beside the scroll bar.
    LongTextView(const QString &text, int width, QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    qsizetype rowCount() const { return m_rows.count(); }
    int charactersPerRow() const { return m_rows.columns(); }
    // The height that shows this many rows whole.
    int heightForRows(int rows) const;
    qsizetype firstVisibleRow() const;
    qsizetype visibleRowCount() const;
    // The characters of a row as shown, without the line break that ends it.
    QString rowText(qsizetype row) const;
    // Where in the viewport the character at this position of the text starts.
    QPoint pointOf(qsizetype position) const;

    QString selectedText() const;
    void selectAll();
    void copy() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    qsizetype selectionStart() const { return std::min(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_cursor); }
    int rowHeight() const;
    void updateScrollRange();
    void layOut(QTextLayout &layout, qsizetype row) const;
    void paintRow(QPainter &painter, qsizetype row, int top) const;
    qsizetype positionAt(QPoint point) const;
    bool moveSelectionEnd(const QKeyEvent *event);
    bool scrollFor(const QKeyEvent *event);
    void moveCursor(qsizetype position);
    void ensureCursorVisible();
    void dragTo(QPoint point);

    QString m_text; // first: the rows look into it
    TextRows m_rows;
    qsizetype m_anchor = 0; // where the selection began
    qsizetype m_cursor = 0; // its moving end
    QBasicTimer m_dragScroll;
    QPoint m_dragPoint;
};

} // namespace foundations
