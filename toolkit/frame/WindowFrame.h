// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWindow;

// What the window system does around a top-level window: the frame it draws,
// and whether the program may choose the window's place at all.
namespace WindowFrame {

// The frame that will surround `window` once it is mapped. The native window
// must exist but not be mapped yet. Under X11 with no window manager there is
// no frame; an EWMH window manager is asked, and the answer awaited for at
// most `wait`. Empty when the frame is not known (yet): ask again later.
std::optional<QMargins> expected(QWindow *window, std::chrono::milliseconds wait);

// Asks the window manager for that frame without waiting for the answer, so
// that expected() later finds it at once. For a window whose expected() with
// no wait came back empty.
void askAhead(QWindow *window);

// False where top-level windows get no frame from the window system and Qt
// would draw its own plain one (a Wayland compositor without server-side
// decorations, such as GNOME's): a window that wants a proper caption draws
// its own frame there. Asked once; cheap after the first window has shown.
bool systemDrawsFrames();
// For tests: what systemDrawsFrames() answers; nullopt asks the platform.
void setSystemDrawsFramesForTesting(std::optional<bool> answer);

// False where the compositor alone places windows (Wayland).
bool clientPlacesWindows();

// False where the window system takes no opacity for a whole window
// (Wayland): a translucent window must draw its own buffer with alpha.
bool windowOpacityWorks();

} // namespace WindowFrame
