// SPDX-License-Identifier: MIT
#include "ui/WindowShow.h"

#include <QWidget>

void showWindow(QWidget *window)
{
    if (!window->isVisible()) {
        window->show(); // a newly shown window comes up on top by itself
    } else {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
    }
    window->activateWindow();
}
