// SPDX-License-Identifier: MIT
#include "toolkit/frame/WindowCloseKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isCloseKey(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F4
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

} // namespace

WindowCloseKey::WindowCloseKey(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

void WindowCloseKey::install(QWidget *window)
{
    if (!window->findChild<WindowCloseKey *>(QString(), Qt::FindDirectChildrenOnly))
        new WindowCloseKey(window);
}

bool WindowCloseKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    // Key events reach the focus widget (or the window itself when nothing in
    // it has the focus); the native window's copy is passed on untouched.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_window || widget->window() != m_window || !isCloseKey(event))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed here, so no shortcut elsewhere takes the key first.
        event->accept();
        return true;
    }
    if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
        m_window->close();
    return true;
}
