// SPDX-License-Identifier: MIT
// A window's icon from a PNG built into the program.
#pragma once

#include <QIcon>

namespace foundations {

// Read by Qt's own PNG reader alone: QIcon's file loading would first load every image format
// plugin, and the SVG module with them, to ask each whether it reads PNG.
QIcon pngIcon(const QString &resourcePath);

} // namespace foundations
