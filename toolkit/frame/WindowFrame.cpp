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

std::optional<bool> &systemDrawsFramesAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// Qt decides when a window is shown: with no decoration protocol offered by
// the compositor its own title bar is there at once, before anything is
// drawn. A window that never draws is never mapped, so the probe is unseen.
bool askSystemDrawsFrames()
{
    if (!onWayland())
        return true;
    QWindow probe;
    probe.resize(1, 1);
    probe.setVisible(true);
    return probe.frameMargins().isNull();
}
} // namespace

bool systemDrawsFrames()
{
    std::optional<bool> &answer = systemDrawsFramesAnswer();
    if (!answer)
        answer = askSystemDrawsFrames();
    return *answer;
}

void setSystemDrawsFramesForTesting(std::optional<bool> answer)
{
    systemDrawsFramesAnswer() = answer;
}

bool clientPlacesWindows()
{
    return !onWayland();
}

bool windowOpacityWorks()
{
    return !onWayland();
}

} // namespace WindowFrame
