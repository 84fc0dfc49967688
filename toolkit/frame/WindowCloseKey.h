// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Alt+F4 closes the window that has the keyboard focus, and only that one.
// A window shortcut cannot do this: Qt's shortcut map lets a tool window's
// keys reach its parent window's shortcuts, so the main window's Alt+F4 fired
// in its secondary windows and ended the program. Watching the key where it is
// delivered keeps it to the window that holds the focus. Where a window
// manager takes Alt+F4 itself, the window only sees its close request.
class WindowCloseKey : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the window does.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowCloseKey(QWidget *window);

    QPointer<QWidget> m_window;
};
