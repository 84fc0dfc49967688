// SPDX-License-Identifier: MIT
#include "toolkit/frame/WindowCloseKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The windows the key closes: not a popup, a tooltip or the like, which
// Qt closes by its own keys.
bool closesByKey(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

void WindowCloseKey::installOnce()
{
    static QPointer<WindowCloseKey> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new WindowCloseKey(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool WindowCloseKey::isCloseKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_F4 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

bool WindowCloseKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    // Key events reach the focus widget (or the window itself when nothing in
    // it has the focus); the native window's copy is passed on untouched.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isCloseKey(*static_cast<QKeyEvent *>(event)))
        return false;
    QWidget *window = widget->window();
    if (!closesByKey(window))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed here, so no shortcut elsewhere takes the key first.
        event->accept();
        return true;
    }
    if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
        window->close();
    return true;
}
