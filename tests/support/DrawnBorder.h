// SPDX-License-Identifier: MIT
// Renders a window as a screen of a given scale draws it, and tells which sides of a control's
// border did not come out.
#pragma once

#include <QImage>
#include <QStringList>

class QWidget;

namespace testsupport {

// The whole window at the device pixel ratio given, as it reaches a screen of that scale.
QImage renderAtScale(QWidget *window, qreal scale);

// The sides ("top", "left", ...) of the control's border that the image lacks: across each
// side, at its middle, no pixel stands apart both from what lies just outside the control and
// from its inside.
QStringList missingBorderSides(const QImage &image, const QWidget *control);

} // namespace testsupport
