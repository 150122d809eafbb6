// SPDX-License-Identifier: MIT
#include "TextRows.h"

#include <algorithm>

namespace foundations {

// Walks the text once from the front, with span() alone deciding where each row ends. The walk
// counts the rows and keeps the start of every 64th, and start() and rowOf() later go on from such
// a checkpoint with the same span(), at most 63 steps. Rows are at least two wide, so that one
// giving up half a surrogate pair still moves on.
TextRows::TextRows(QStringView text, int columns)
    : m_text(text)
    , m_columns(std::max(columns, 2))
{
    qsizetype rowStart = 0;
    for (;;) {
        if (m_count % CheckpointSpacing == 0)
            m_checkpoints.push_back(rowStart);
        ++m_count;
        const Span row = span(rowStart);
        if (isLast(row))
            return;
        rowStart = row.next;
    }
}

// A line break right after a full row ends that row: it starts no empty one.
TextRows::Span TextRows::span(qsizetype start) const
{
    const qsizetype size = m_text.size();
    qsizetype limit = std::min(start + m_columns, size);
    // Looks one character past the width: at 4 columns "abcd\nef" gives a row ending at 4 and the
    // next starting at 5.
    const qsizetype searched = std::min(limit + 1, size) - start;
    const qsizetype lineBreak = m_text.mid(start, searched).indexOf(QLatin1Char('\n'));
    if (lineBreak >= 0)
        return { start + lineBreak, start + lineBreak + 1, true };
    // A character beyond 16 bits is never cut in two.
    if (limit < size && m_text[limit].isLowSurrogate() && m_text[limit - 1].isHighSurrogate())
        --limit;
    return { limit, limit, false };
}

qsizetype TextRows::start(qsizetype row) const
{
    row = std::clamp<qsizetype>(row, 0, m_count - 1);
    qsizetype rowStart = m_checkpoints[std::size_t(row / CheckpointSpacing)];
    // Row 130 starts from checkpoint 2, row 128, and takes two steps.
    for (qsizetype walked = row / CheckpointSpacing * CheckpointSpacing; walked < row; ++walked)
        rowStart = span(rowStart).next;
    return rowStart;
}

QStringView TextRows::text(qsizetype row) const
{
    const qsizetype rowStart = start(row);
    return m_text.mid(rowStart, span(rowStart).end - rowStart);
}

qsizetype TextRows::rowOf(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), position);
    const auto checkpoint = std::max<std::ptrdiff_t>(after - m_checkpoints.begin() - 1, 0);
    qsizetype row = checkpoint * CheckpointSpacing;
    qsizetype rowStart = m_checkpoints[std::size_t(checkpoint)];
    // Stopping at the last row keeps a position equal to the text's length in it, even when that
    // row is empty.
    for (Span current = span(rowStart); !isLast(current) && position >= current.next;
         current = span(rowStart)) {
        rowStart = current.next;
        ++row;
    }
    return row;
}

} // namespace foundations
