// SPDX-License-Identifier: MIT
#include "toolkit/frame/WindowFrame.h"

#include "toolkit/frame/X11FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>

namespace WindowFrame {

std::optional<QMargins> expected(QWindow *window, std::chrono::milliseconds wait)
{
    if (!window || !window->handle())
        return std::nullopt;
    if (X11FrameExtents::available())
        return X11FrameExtents::request(window, wait);
    // Elsewhere the platform knows the frame as soon as the window exists:
    // Qt's own decorations on Wayland, the configured margins offscreen.
    return window->frameMargins();
}

void askAhead(QWindow *window)
{
    if (window && window->handle() && X11FrameExtents::available())
        X11FrameExtents::ask(window);
}

namespace {
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

bool clientPlacesWindows()
{
    return !onWayland();
}

bool windowOpacityWorks()
{
    return !onWayland();
}

} // namespace WindowFrame
