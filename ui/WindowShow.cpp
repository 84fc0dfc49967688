#include "ui/WindowShow.h"

#include <QWidget>

void showWindow(QWidget *window)
{
    if (!window->isVisible())
        window->show();
    else if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
