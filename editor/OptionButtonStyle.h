// SPDX-License-Identifier: MIT
// The style's option buttons at the size the layout was drawn for: a 13-pixel indicator and a
// 4-pixel gap before the caption. Fusion's 14-pixel indicator would be clipped in an option
// button 13 pixels high, and its wider gap would crowd the longest captions.
#pragma once

#include <QProxyStyle>

namespace editor {

class OptionButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    OptionButtonStyle(); // over the application's own style

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};

} // namespace editor
