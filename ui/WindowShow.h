// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Shows a window the way the windows of this program expect: a hidden window
// becomes visible (running its show handling) and comes to the front as the
// active window; a visible one only comes to the front and is activated,
// without being moved, resized or shown again.
void showWindow(QWidget *window);
