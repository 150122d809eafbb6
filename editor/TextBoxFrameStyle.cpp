// SPDX-License-Identifier: MIT
#include "TextBoxFrameStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace editor {

// Draws PE_Frame as PE_FrameLineEdit and passes other elements through, over a new style instance
// because QProxyStyle takes ownership of its base.
TextBoxFrameStyle::TextBoxFrameStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void TextBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(
        element == PE_Frame ? PE_FrameLineEdit : element, option, painter, widget);
}

} // namespace editor
