// SPDX-License-Identifier: MIT
#include "toolkit/frame/CaptionButtonAccessible.h"

#include "toolkit/base/QueuedPress.h"
#include "toolkit/frame/FrameWidget.h"

#include <QKeySequence>
#include <QWindow>

// Presents one painted caption button to assistive tools, although no QObject stands for it. The
// answers are worked out on demand from the guarded frame pointer and the button kind, so name,
// place and visibility follow the frame's present state and nothing is cached here. Once the frame
// is destroyed the pointer reads null, and the queries fall back to empty or invalid results. A
// press goes from doAction through queuePress to FrameWidget::clickButton, the same method a mouse
// release calls.
CaptionButtonAccessible::CaptionButtonAccessible(FrameWidget *frame, SkinLook::CaptionButton button)
    : m_frame(frame), m_button(button)
{
}

bool CaptionButtonAccessible::isValid() const
{
    return !m_frame.isNull();
}

QObject *CaptionButtonAccessible::object() const
{
    return nullptr;
}

QWindow *CaptionButtonAccessible::window() const
{
    // A live frame can still give null here: windowHandle has nothing to return until the
    // top-level widget has its native window.
    return m_frame ? m_frame->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CaptionButtonAccessible::parent() const
{
    return m_frame ? QAccessible::queryAccessibleInterface(m_frame.data()) : nullptr;
}

QAccessibleInterface *CaptionButtonAccessible::child(int) const
{
    return nullptr;
}

int CaptionButtonAccessible::childCount() const
{
    return 0;
}

int CaptionButtonAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *CaptionButtonAccessible::childAt(int, int) const
{
    return nullptr;
}

QString CaptionButtonAccessible::name() const
{
    using Button = SkinLook::CaptionButton;
    switch (m_button) {
    case Button::SystemMenu: return FrameWidget::tr("System menu");
    case Button::RollUp:
        // The name tells what a press would do next, not the present state, so a rolled-up frame
        // offers "Roll down". FrameWidget::setRolledUp announces the change.
        return m_frame && m_frame->isRolledUp() ? FrameWidget::tr("Roll down") : FrameWidget::tr("Roll up");
    case Button::Minimize: return FrameWidget::tr("Minimise");
    case Button::Close: return FrameWidget::tr("Close");
    case Button::Maximize:
        return m_frame && m_frame->window()->isMaximized() ? FrameWidget::tr("Restore") : FrameWidget::tr("Maximise");
    }
    return QString();
}

QString CaptionButtonAccessible::description() const
{
    using Button = SkinLook::CaptionButton;
    switch (m_button) {
    case Button::SystemMenu: return FrameWidget::tr("Opens the window's menu");
    case Button::RollUp:
        return m_frame && m_frame->isRolledUp() ? FrameWidget::tr("Brings the window back from its caption")
                                                : FrameWidget::tr("Rolls the window up to its caption");
    case Button::Minimize: return FrameWidget::tr("Minimises the window");
    case Button::Close: return FrameWidget::tr("Closes the window");
    case Button::Maximize:
        return m_frame && m_frame->window()->isMaximized() ? FrameWidget::tr("Brings the window back to its size")
                                                           : FrameWidget::tr("Lets the window fill the screen");
    }
    return QString();
}

QString CaptionButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return name();
    case QAccessible::Description: return description();
    default: return QString();
    }
}

void CaptionButtonAccessible::setText(QAccessible::Text, const QString &)
{
}

// Where the frame paints the button, on the screen.
QRect CaptionButtonAccessible::rect() const
{
    if (!m_frame)
        return QRect();
    // The layout works in the frame's own coordinates, so only the corner needs mapping. A button
    // the frame does not show has an empty rectangle, and its size stays empty on the screen.
    const QRect local = m_frame->frameLayout().buttonRect(m_button);
    return QRect(m_frame->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CaptionButtonAccessible::role() const
{
    return QAccessible::PushButton;
}

QAccessible::State CaptionButtonAccessible::state() const
{
    QAccessible::State s;
    if (!m_frame) {
        s.invalid = true;
        return s;
    }
    if (!m_frame->isVisible()) {
        s.invisible = true;
        s.offscreen = true;
    }
    return s;
}

void *CaptionButtonAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The action interface is a second base class at its own address, so the cast must come before
    // the conversion to void pointer.
    if (t == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList CaptionButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void CaptionButtonAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !m_frame || !m_frame->isVisible())
        return;
    // The lambda captures copies instead of this, so a press that runs later does not touch the
    // interface, which may be gone by then.
    FrameWidget *frame = m_frame;
    const SkinLook::CaptionButton button = m_button;
    queuePress(frame, [frame, button] { frame->clickButton(button); });
}

// The key that closes the active window (WindowCloseKey).
QStringList CaptionButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && m_button == SkinLook::CaptionButton::Close)
        return {QKeySequence(Qt::ALT | Qt::Key_F4).toString(QKeySequence::NativeText)};
    return {};
}
