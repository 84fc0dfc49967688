// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

class QWidget;

// When what a window draws reaches the screen. Qt paints from posted events
// in the event loop; two steps of this program must not wait for that.
namespace PaintTiming {

// Paints `areas` of `window` now, with what they show, and puts them on the
// screen in one trip instead of one per area: update() marks them and posts
// the window's update request, which is then handled at once.
void repaintTogether(QWidget *window, std::initializer_list<QWidget *> areas);

// Handles the layout events `widget` posted while it was being shown (a
// scroll area placing its bars), so that they are settled before the first
// paint instead of painting the window again just after it.
void settleBeforeFirstPaint(QWidget *widget);

// Paints `window`, just shown, once the window system events that came with
// its exposure are handled, instead of at the exposure itself. Where the
// window system makes a shown window active at once (X11 without a window
// manager, offscreen), the activation arrives among them: the window is
// first painted as what it is, the active window, and not painted inactive
// and then again, after waiting for the server to have read the first frame.
void paintAfterQueuedEvents(QWidget *window);

} // namespace PaintTiming
