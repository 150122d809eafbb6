// SPDX-License-Identifier: MIT
// A text cut into rows of at most a fixed number of characters, and at its line breaks, without
// laying any of it out: a row is found from a checkpoint every few dozen rows, so a text of many
// megabytes is indexed in one quick pass and costs a few kilobytes.
#pragma once

#include <QStringView>

#include <vector>

namespace foundations {

class TextRows {
public:
    // The text must outlive the rows and stay as it is.
    TextRows(QStringView text, int columns);

    qsizetype count() const { return m_count; }
    int columns() const { return m_columns; }

    qsizetype start(qsizetype row) const;
    // The row's characters, without the line break that ends it.
    QStringView text(qsizetype row) const;
    // The row that holds this position (0 to the text's length): a position where a row was cut
    // for width starts the next row, one before a line break ends its own.
    qsizetype rowOf(qsizetype position) const;

private:
    struct Span {
        qsizetype end; // past the row's last character
        qsizetype next; // where the next row starts
        bool lineBreak; // the row ends at a line break
    };

    Span span(qsizetype start) const;
    bool isLast(const Span &span) const { return !span.lineBreak && span.next >= m_text.size(); }

    static constexpr qsizetype CheckpointSpacing = 64;

    QStringView m_text;
    int m_columns;
    qsizetype m_count = 0;
    std::vector<qsizetype> m_checkpoints; // the start of every CheckpointSpacing-th row
};

} // namespace foundations
