// SPDX-License-Identifier: MIT
// Whether a program can open its window: without a display Qt's platform plugin aborts it with
// advice to reinstall, which tells a user nothing, so the programs look first and say so.
#pragma once

#include <QString>

namespace foundations {

// Where the platform comes from: Qt's -platform and -display arguments, QT_QPA_PLATFORM
// (a ";" list that Qt tries in order), and the X11 and Wayland display variables.
struct DisplaySetting {
    QString platform;
    bool displayArgument = false;
    bool x11Display = false;
    bool waylandDisplay = false;
};

// True when every platform that would be tried needs a display that is not there. Platforms
// that need none (offscreen, vnc, ...) always count as available.
bool lacksDisplay(const DisplaySetting &setting);

// Before the QApplication: false, after one line on standard error saying how to start the
// program, when it lacks a display.
bool displayAvailable(int argc, char **argv);

} // namespace foundations
