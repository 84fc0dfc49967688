// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWindow;

// The X11 side of WindowFrame: the only place that speaks xcb.
namespace X11FrameExtents {

// Whether this application runs on an X server.
bool available();

// No window manager (_NET_SUPPORTING_WM_CHECK absent or stale): no frame.
// Otherwise the window's _NET_FRAME_EXTENTS, asked for with
// _NET_REQUEST_FRAME_EXTENTS when not set yet, polled for up to `wait`.
std::optional<QMargins> request(QWindow *window, std::chrono::milliseconds wait);

// Sends _NET_REQUEST_FRAME_EXTENTS for `window` and returns at once; a later
// request() finds the answer when the window manager has given it.
void ask(QWindow *window);

} // namespace X11FrameExtents
