// SPDX-License-Identifier: MIT
#include "LongTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <climits>
#include <cmath>

namespace foundations {

namespace {

// Cuts a text into rows of a fixed number of characters and lays a row out afresh whenever it is
// painted, hit by the mouse or looked up. The number of columns is settled from the width at
// construction, and m_rows then maps rows to text positions and back. The vertical scroll bar's
// value is the one record of which row is on top. Mouse presses, drags and Shift keys are turned
// into a text position for moveCursor, and the selection is the span between m_anchor and
// m_cursor, counted in characters of m_text, so scrolling leaves it alone.
constexpr int MarginX = 4;
constexpr int MarginY = 2;
constexpr int DragScrollInterval = 40; // milliseconds between rows while a drag is past an edge

// Both columnsFor and the constructor take the font from here: the columns are right only while
// the view draws with the font they were measured in.
QFont viewFont()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// As many capital Ms as fit: in the fixed-pitch font every character of a row is as wide.
int columnsFor(int width)
{
    // Room for the scroll bar is taken off whether or not it shows, so its coming and going never
    // changes the rows. With a width of 600 and a bar of 16, 600 - 8 - 16 leaves 576; at 8 per
    // character that makes 72 columns.
    const int usable
        = width - 2 * MarginX - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QFontMetricsF metrics(viewFont());
    int columns = int(usable / std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1.0));
    // A run of Ms can measure wider than the single advance times their number, so the whole row
    // is measured and shortened until it fits.
    while (columns > 2 && metrics.horizontalAdvance(QString(columns, QLatin1Char('M'))) > usable)
        --columns;
    // However narrow the view, even when the usable width is negative, a row keeps two columns.
    return std::max(2, columns);
}

// What a row shows: control characters and line separators would move or break the row, so
// they show as blanks, one for one, and every position keeps its place.
QString shown(QStringView row)
{
    // Only this copy is altered: a tab drawn as a blank is still a tab in m_text, which is what
    // selectedText reads.
    QString display = row.toString();
    for (QChar &character : display) {
        const char16_t code = character.unicode();
        if (code < 0x20 || code == 0x7f || code == 0x2028 || code == 0x2029)
            character = QLatin1Char(' ');
    }
    return display;
}

} // namespace

LongTextView::LongTextView(const QString &text, int width, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_text(text)
    , m_rows(m_text, columnsFor(width))
{
    setFont(viewFont());
    // The width must stay as given, for the rows are not cut again when the view is resized; only
    // the height may change.
    setFixedWidth(width);
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setCursor(Qt::IBeamCursor);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    updateScrollRange();
}

int LongTextView::rowHeight() const
{
    return fontMetrics().lineSpacing();
}

// The inverse of visibleRowCount: with rows 16 high, 6 rows need 6 * 16 + 4 = 100, and a viewport
// of 100 gives back 6.
int LongTextView::heightForRows(int rows) const
{
    return rows * rowHeight() + 2 * MarginY;
}

qsizetype LongTextView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

// Counts whole rows only, and at least one, so that a page step still moves in a viewport lower
// than a row.
qsizetype LongTextView::visibleRowCount() const
{
    return std::max(1, (viewport()->height() - 2 * MarginY) / rowHeight());
}

QString LongTextView::rowText(qsizetype row) const
{
    return m_rows.text(row).toString();
}

void LongTextView::updateScrollRange()
{
    // The scroll bar counts rows, not pixels. With 100 rows and 20 in sight the range is 0 to 80,
    // and at 80 the last row stands at the bottom. When all rows fit, the range is empty and the
    // bar hides.
    const qsizetype visible = visibleRowCount();
    const qsizetype hidden = std::max<qsizetype>(0, m_rows.count() - visible);
    verticalScrollBar()->setRange(0, int(std::min<qsizetype>(hidden, INT_MAX)));
    verticalScrollBar()->setPageStep(int(visible));
    verticalScrollBar()->setSingleStep(1);
}

void LongTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of rows in sight follows the height, so the range and page step are worked out
    // again after each resize.
    updateScrollRange();
}

// Painting, positionAt and pointOf share this layout, so a click lands on the character drawn
// there. Callers rely on exactly one line, lineAt(0).
void LongTextView::layOut(QTextLayout &layout, qsizetype row) const
{
    layout.setText(shown(m_rows.text(row)));
    layout.setFont(font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the layout never wraps: m_rows has already decided where the row ends.
    line.setLineWidth(1e9);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

void LongTextView::paintRow(QPainter &painter, qsizetype row, int top) const
{
    QTextLayout layout;
    layOut(layout, row);
    const qsizetype rowStart = m_rows.start(row);
    // The layout's text is as long as the row itself, since shown replaces characters one for one.
    const qsizetype rowEnd = rowStart + layout.text().size();
    const qsizetype from = std::max(selectionStart(), rowStart);
    const qsizetype to = std::min(selectionEnd(), rowEnd);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QList<QTextLayout::FormatRange> selections;
    // The selection is cut to this row and made relative to it: for a row at 40 to 50 and a
    // selection from 45 to 60, the range starts at 5 with length 5. Rows outside the selection
    // give from >= to.
    if (from < to) {
        QTextLayout::FormatRange selected;
        selected.start = int(from - rowStart);
        selected.length = int(to - from);
        selected.format.setBackground(palette().brush(group, QPalette::Highlight));
        selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections << selected;
    }
    const QPointF origin(MarginX, top);
    layout.draw(&painter, origin, selections);
    // A selection that goes on past the row's line break shows one blank's width of it.
    if (selectionStart() <= rowEnd && selectionEnd() > rowEnd && rowEnd < m_text.size()
        && m_text[rowEnd] == QLatin1Char('\n')) {
        const qreal x = MarginX + layout.lineAt(0).naturalTextWidth();
        painter.fillRect(
            QRectF(x, top, fontMetrics().horizontalAdvance(QLatin1Char(' ')), rowHeight()),
            palette().brush(group, QPalette::Highlight));
    }
}

void LongTextView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // the margins stay blank, so a row cut by the bottom edge does not show in them
    painter.setClipRect(viewport()->rect().adjusted(0, MarginY, 0, -MarginY));
    painter.setPen(palette().color(QPalette::WindowText));
    const qsizetype first = firstVisibleRow();
    // One row more than fits whole, for the part of a row left at the bottom edge.
    const qsizetype last = std::min(m_rows.count(), first + visibleRowCount() + 1);
    for (qsizetype row = first; row < last; ++row)
        paintRow(painter, row, MarginY + int(row - first) * rowHeight());
}

qsizetype LongTextView::positionAt(QPoint point) const
{
    // Floor, not integer division, which rounds towards zero: at y = -3 with rows 16 high, -5 / 16
    // must give -1, the row above the view, for a drag past the top to reach it.
    const auto offset = qsizetype(std::floor(double(point.y() - MarginY) / rowHeight()));
    const qsizetype row = std::clamp<qsizetype>(firstVisibleRow() + offset, 0, m_rows.count() - 1);
    QTextLayout layout;
    layOut(layout, row);
    return m_rows.start(row) + layout.lineAt(0).xToCursor(point.x() - MarginX);
}

QPoint LongTextView::pointOf(qsizetype position) const
{
    const qsizetype row = m_rows.rowOf(position);
    QTextLayout layout;
    layOut(layout, row);
    const qreal x = layout.lineAt(0).cursorToX(int(position - m_rows.start(row)));
    // For a row scrolled out above, y comes out negative; the point is not held inside the
    // viewport.
    return QPoint(MarginX + int(x), MarginY + int(row - firstVisibleRow()) * rowHeight());
}

QString LongTextView::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void LongTextView::selectAll()
{
    m_anchor = 0;
    m_cursor = m_text.size();
    viewport()->update();
}

void LongTextView::copy() const
{
    // With nothing selected the clipboard keeps what it had.
    if (selectionStart() < selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongTextView::moveCursor(qsizetype position)
{
    // Callers may pass a position just outside the text, as Shift+Left at 0 does with -1; it is
    // brought back here. Nothing scrolls: the keys call ensureCursorVisible afterwards, and a drag
    // scrolls by its timer.
    m_cursor = std::clamp<qsizetype>(position, 0, m_text.size());
    viewport()->update();
}

void LongTextView::ensureCursorVisible()
{
    // Scrolls no further than needed. With 5 rows in sight from row 10, a cursor in row 15 makes
    // row 11 the first.
    const qsizetype row = m_rows.rowOf(m_cursor);
    const qsizetype first = firstVisibleRow();
    if (row < first)
        verticalScrollBar()->setValue(int(row));
    else if (row >= first + visibleRowCount())
        verticalScrollBar()->setValue(int(row - visibleRowCount() + 1));
}

// Shift with a movement key moves the selection's end, a row or a page at a time keeping its
// column, as in a text field.
bool LongTextView::moveSelectionEnd(const QKeyEvent *event)
{
    const qsizetype row = m_rows.rowOf(m_cursor);
    const qsizetype column = m_cursor - m_rows.start(row);
    // Holds the target to the existing rows, and the column to the row's length: from column 30, a
    // row of 5 characters is entered at its end.
    const auto inRow = [&](qsizetype target) {
        const qsizetype clamped = std::clamp<qsizetype>(target, 0, m_rows.count() - 1);
        return m_rows.start(clamped) + std::min(column, m_rows.text(clamped).size());
    };
    qsizetype target = m_cursor;
    // A surrogate pair is stepped over as a whole, in both directions, so that the selection's end
    // does not stop inside a character.
    if (event->matches(QKeySequence::SelectNextChar))
        target = m_cursor
            + ((m_cursor + 1 < m_text.size() && m_text[m_cursor].isHighSurrogate()) ? 2 : 1);
    else if (event->matches(QKeySequence::SelectPreviousChar))
        target = m_cursor - ((m_cursor >= 2 && m_text[m_cursor - 1].isLowSurrogate()) ? 2 : 1);
    else if (event->matches(QKeySequence::SelectNextLine))
        target = inRow(row + 1);
    else if (event->matches(QKeySequence::SelectPreviousLine))
        target = inRow(row - 1);
    else if (event->matches(QKeySequence::SelectNextPage))
        target = inRow(row + visibleRowCount());
    else if (event->matches(QKeySequence::SelectPreviousPage))
        target = inRow(row - visibleRowCount());
    else if (event->matches(QKeySequence::SelectStartOfLine))
        target = m_rows.start(row);
    else if (event->matches(QKeySequence::SelectEndOfLine))
        target = m_rows.start(row) + m_rows.text(row).size();
    else if (event->matches(QKeySequence::SelectStartOfDocument))
        target = 0;
    else if (event->matches(QKeySequence::SelectEndOfDocument))
        target = m_text.size();
    else
        return false;
    moveCursor(target);
    ensureCursorVisible();
    // True even when the cursor could not move, so a Shift key at the text's end does not go on to
    // the parent.
    return true;
}

// The text is read-only: the movement keys without Shift move the view, not a cursor.
bool LongTextView::scrollFor(const QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event->matches(QKeySequence::MoveToNextLine))
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (event->matches(QKeySequence::MoveToPreviousLine))
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (event->matches(QKeySequence::MoveToNextPage))
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (event->matches(QKeySequence::MoveToPreviousPage))
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (event->matches(QKeySequence::MoveToStartOfDocument))
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->matches(QKeySequence::MoveToEndOfDocument))
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        return false;
    return true;
}

void LongTextView::keyPressEvent(QKeyEvent *event)
{
    // The selection keys are tried before the scrolling ones, and scrollFor is asked only when
    // moveSelectionEnd has not taken the key.
    if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (!moveSelectionEnd(event) && !scrollFor(event)) {
        event->ignore(); // Enter and Esc are the box's
        return;
    }
    event->accept();
}

void LongTextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const qsizetype position = positionAt(event->position().toPoint());
    // A plain press puts both ends at one place, which empties the selection; with Shift the
    // anchor stays and the selection stretches to the click.
    if (!event->modifiers().testFlag(Qt::ShiftModifier))
        m_anchor = position;
    moveCursor(position);
}

void LongTextView::dragTo(QPoint point)
{
    m_dragPoint = point;
    const bool past = point.y() < 0 || point.y() >= viewport()->height();
    // A running timer is left alone: restarting it at each mouse move would keep putting off its
    // next tick.
    if (past && !m_dragScroll.isActive())
        m_dragScroll.start(DragScrollInterval, this);
    else if (!past)
        m_dragScroll.stop();
    moveCursor(positionAt(point));
}

void LongTextView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        dragTo(event->position().toPoint());
}

void LongTextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragScroll.stop();
}

void LongTextView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_dragScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    verticalScrollBar()->triggerAction(m_dragPoint.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd);
    // The mouse has not moved, but the rows under it have, so the same point now gives a new
    // position and the selection grows with the scrolling.
    moveCursor(positionAt(m_dragPoint));
}

void LongTextView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("&Copy"), this, &LongTextView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selectionStart() < selectionEnd());
    menu.addAction(tr("Select All"), this, &LongTextView::selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

// The selection's colour says whether the keys act on it.
void LongTextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // paintRow picks the active or inactive colours by hasFocus, hence the repaint.
    viewport()->update();
}

void LongTextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace foundations
