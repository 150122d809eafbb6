// SPDX-License-Identifier: MIT
#include "WindowIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace foundations {

// Decodes the resource as PNG without detecting its format; a failed read gives a null icon.
QIcon pngIcon(const QString &resourcePath)
{
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace foundations
