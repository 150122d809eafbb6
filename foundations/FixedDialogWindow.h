// SPDX-License-Identifier: MIT
// The frame both programs' windows share: the client size as designed, not resizable,
// a title bar with the close box only, centred on the screen's available area.
#pragma once

class QWidget;

namespace foundations {

void makeFixedDialogWindow(QWidget *window);

} // namespace foundations
