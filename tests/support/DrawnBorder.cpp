// SPDX-License-Identifier: MIT
#include "DrawnBorder.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

// Antialiasing blends a one-pixel line into its neighbours at fractional scales; a blend still
// this far from both neighbours is a drawn line.
constexpr int LineContrast = 16;

int distance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

struct Side {
    const char *name;
    QPointF edge; // the middle of the side, in window coordinates
    QPointF inwards; // one pixel towards the inside
};

// Walks across the side from outside to inside, in device pixels.
bool lineAcross(const QImage &image, const Side &side)
{
    const qreal scale = image.devicePixelRatio();
    const auto pixel = [&](qreal logicalStep) {
        const QPointF at = (side.edge + side.inwards * logicalStep) * scale;
        return image.pixel(qFloor(at.x()), qFloor(at.y()));
    };
    const QRgb outside = pixel(-3);
    const QRgb inside = pixel(4);
    for (qreal step = -2; step <= 2.5; step += 1 / scale) {
        const QRgb here = pixel(step);
        if (distance(here, outside) >= LineContrast && distance(here, inside) >= LineContrast)
            return true;
    }
    return false;
}

} // namespace

QImage renderAtScale(QWidget *window, qreal scale)
{
    QImage image((QSizeF(window->size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    window->render(&image);
    return image;
}

QStringList missingBorderSides(const QImage &image, const QWidget *control)
{
    const QRectF box(control->mapTo(control->window(), QPoint()), control->size());
    const QPointF middle = box.center();
    const Side sides[] = {
        { "top", { middle.x(), box.top() }, { 0, 1 } },
        { "left", { box.left(), middle.y() }, { 1, 0 } },
        { "right", { box.right(), middle.y() }, { -1, 0 } },
        { "bottom", { middle.x(), box.bottom() }, { 0, -1 } },
    };
    QStringList missing;
    for (const Side &side : sides) {
        if (!lineAcross(image, side))
            missing << QString::fromLatin1(side.name);
    }
    return missing;
}

} // namespace testsupport
