// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <utility>

// Runs what an accessible press action does once the current event is done.
// A screen reader asks for the press over D-Bus and waits for the answer;
// that answer must go out ahead of whatever the press starts (a window
// opening or closing, the program ending, a list taking the keyboard).
// Nothing runs if `context`, what the press acts on, is gone by then.
template <typename Press>
void queuePress(QObject *context, Press &&press)
{
    QMetaObject::invokeMethod(context, std::forward<Press>(press), Qt::QueuedConnection);
}
