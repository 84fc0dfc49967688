// SPDX-License-Identifier: MIT
#include "toolkit/frame/FrameAltKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

// Keeps bare Alt, and Alt with a letter, digit or space, from reaching the objects they were sent
// to. One filter sits on the application object, and eventFilter stops each key event that
// isSwallowed matches. installOnce does nothing before the application object exists.
void FrameAltKeyFilter::installOnce()
{
    static QPointer<FrameAltKeyFilter> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new FrameAltKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool FrameAltKeyFilter::isSwallowed(const QKeyEvent &event)
{
    const int key = event.key();
    if (key == Qt::Key_Alt)
        return true;
    // Shift and the keypad flag are masked out first: Alt+Shift+A leaves just Alt and is
    // swallowed, while Ctrl+Alt+A keeps Ctrl and passes.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::AltModifier)
        return false;
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
           || key == Qt::Key_Space;
}

bool FrameAltKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isSwallowed(*static_cast<QKeyEvent *>(event))) {
            // Accepted: no shortcut (and so no mnemonic) may take the key.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isSwallowed(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
