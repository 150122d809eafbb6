// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace foundations {

namespace {

// Judges, before Qt starts, whether a window could open: settingOf gathers the environment and
// arguments, lacksDisplay weighs each listed platform through this function, and displayAvailable
// prints the advice. Only the name before the colon counts, matched by prefix, so "wayland-egl" is
// treated as Wayland.
bool platformLacksDisplay(const QString &entry, const DisplaySetting &setting)
{
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name.startsWith(QLatin1String("xcb")))
        return !setting.x11Display && !setting.displayArgument;
    if (name.startsWith(QLatin1String("wayland")))
        return !setting.waylandDisplay;
    return false;
}

DisplaySetting settingOf(int argc, char **argv)
{
    DisplaySetting setting;
    setting.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A variable that is set but empty counts as no display.
    setting.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    setting.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Stopping one short keeps argv[i + 1] in range, so an option without a value is ignored. A
    // platform argument replaces the environment's value, and the last one wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            setting.platform = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            setting.displayArgument = true;
    }
    return setting;
}

} // namespace

bool lacksDisplay(const DisplaySetting &setting)
{
    // Qt's default here is X11 under X and Wayland under Wayland: either will do.
    if (setting.platform.trimmed().isEmpty())
        return !setting.x11Display && !setting.waylandDisplay && !setting.displayArgument;
    const QStringList entries = setting.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        // One usable entry is enough: "wayland;xcb" with only DISPLAY set fails on the first and
        // passes on the second.
        if (!platformLacksDisplay(entry, setting))
            return false;
    }
    return true;
}

bool displayAvailable(int argc, char **argv)
{
    if (!lacksDisplay(settingOf(argc, argv)))
        return true;
    const QByteArray program
        = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName().toLocal8Bit();
    std::fprintf(stderr,
        "%s: no display: start it from a desktop session, or without one under Xvfb: "
        "xvfb-run -a %s\n",
        program.constData(), program.constData());
    return false;
}

} // namespace foundations
