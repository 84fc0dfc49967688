// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// The program's three windows: created hidden in a fixed order (the main
// window, the preview, the about window), reachable through the global
// references Form1, Form2 and about, and destroyed in the reverse order.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Shows only the main window, at its designed place, as the active
    // window; once it is drawn as such, prepares the preview's first showing
    // in idle time.
    void showMainWindow();

private:
    void followMainWindowState(Qt::WindowStates oldState, Qt::WindowStates newState);

    // The secondary windows that were open when the main window was
    // minimised, to come back with it.
    std::vector<QPointer<QWidget>> m_minimisedWithMain;
};
