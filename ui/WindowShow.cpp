// SPDX-License-Identifier: MIT
#include "ui/WindowShow.h"

#include "toolkit/base/PaintTiming.h"

#include <QWidget>

void showWindow(QWidget *window)
{
    if (!window->isVisible()) {
        window->show(); // a newly shown window comes up on top by itself
        // Its exposure is still to come from the event loop, with the activation asked below.
        PaintTiming::paintAfterQueuedEvents(window);
    } else {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
    }
    window->activateWindow();
}
