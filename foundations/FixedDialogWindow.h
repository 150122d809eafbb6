// SPDX-License-Identifier: MIT
// The frame both programs' windows share: the client size as designed, not resizable,
// a title bar with the close box only, centred, frame and all, on the screen's available area.
#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace foundations {

// For the window's constructor, ahead of its form: flags set later re-parent the window,
// which polishes every control of the form a second time.
inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Fixes the window at its present size and centres it; centres it again, once, when the window
// manager has given it a frame.
void makeFixedDialogWindow(QWidget *window);

} // namespace foundations
