// SPDX-License-Identifier: MIT
// The style's multi-line text box framed as its single-line ones are. The plain frame is a
// one-pixel line on the box's outermost pixel: at a fractional scale, where that pixel falls
// between device pixels, the line lands outside the box's clip or under its opaque viewport and
// is lost. The single-line frame is drawn half a pixel inside and survives every scale.
#pragma once

#include <QProxyStyle>

namespace editor {

class TextBoxFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    TextBoxFrameStyle(); // over the application's own style

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

} // namespace editor
