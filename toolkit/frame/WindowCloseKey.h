// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Alt+F4 closes the program's active window, whatever holds the focus in it,
// and only that window: one filter, application-wide, watches the key where
// it is delivered and closes the window of the widget it reaches. A window
// shortcut cannot do this: Qt's shortcut map lets a secondary window's keys
// reach its parent window's shortcuts, so the main window's Alt+F4 fired in
// the others and ended the program. A popup (a menu, a list) keeps the key.
// Where a window manager takes Alt+F4 itself, a window only sees its close
// request; with none, or offscreen, Qt does nothing with the key by itself.
class WindowCloseKey : public QObject
{
    Q_OBJECT
public:
    // Each window that closes by the key asks for it; the filter is
    // installed the first time, and later calls do nothing.
    static void installOnce();

    static bool isCloseKey(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
