// SPDX-License-Identifier: MIT
#include "OptionButtonStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace editor {

namespace {
// Answers three radio button metrics with fixed pixel sizes and leaves the rest to the base style.
constexpr int IndicatorSize = 13;
constexpr int CaptionGap = 4;
} // namespace

// QProxyStyle takes ownership of its base, so it gets a new instance made by name instead of the
// application's own object.
OptionButtonStyle::OptionButtonStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int OptionButtonStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return IndicatorSize;
    case PM_RadioButtonLabelSpacing:
        return CaptionGap;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace editor
