// Which window system the program runs on: the one place that reads Qt's platform name.
#pragma once

#include <QGuiApplication>
#include <QString>

namespace platform {

enum class WindowSystem { X11, Wayland, Offscreen, Other };

// The window system of the running application, decided once.
inline WindowSystem windowSystem()
{
    static const WindowSystem system = [] {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("xcb"))
            return WindowSystem::X11;
        if (name.startsWith(QLatin1String("wayland"))) // "wayland", "wayland-egl", "wayland-brcm"
            return WindowSystem::Wayland;
        if (name == QLatin1String("offscreen"))
            return WindowSystem::Offscreen;
        return WindowSystem::Other;
    }();
    return system;
}

} // namespace platform
