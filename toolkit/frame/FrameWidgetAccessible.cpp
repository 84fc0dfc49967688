// SPDX-License-Identifier: MIT
#include "toolkit/frame/FrameWidgetAccessible.h"

#include "toolkit/frame/CaptionButtonAccessible.h"
#include "toolkit/frame/FrameWidget.h"

#include <algorithm>

using Button = SkinLook::CaptionButton;

// Presents the frame's four caption buttons to assistive tools as children numbered ahead of the
// child widgets. The constructor copies the button order from the frame's layout and registers one
// interface per button, storing its id at the same index as the button in m_shown. Lookups by
// index, interface or point try those ids first, then fall back to QAccessibleWidget. The
// destructor deletes the registered interfaces.
FrameWidgetAccessible::FrameWidgetAccessible(FrameWidget *frame)
    : QAccessibleWidget(frame, QAccessible::Client), m_shown(frame->frameLayout().buttons())
{
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        m_buttons[i] = QAccessible::registerAccessibleInterface(new CaptionButtonAccessible(frame, m_shown[i]));
}

FrameWidgetAccessible::~FrameWidgetAccessible()
{
    for (QAccessible::Id id : m_buttons)
        QAccessible::deleteAccessibleInterface(id);
}

FrameWidget *FrameWidgetAccessible::frame() const
{
    return static_cast<FrameWidget *>(widget());
}

int FrameWidgetAccessible::childCount() const
{
    return int(m_buttons.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface *FrameWidgetAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < int(m_buttons.size()))
        return QAccessible::accessibleInterface(m_buttons[index]);
    // Widget children follow the buttons, so index 5 is the base class's child 1.
    return QAccessibleWidget::child(index - int(m_buttons.size()));
}

int FrameWidgetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (QAccessible::accessibleInterface(m_buttons[i]) == child)
            return int(i);
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // Not found has to stay -1: shifted by the four buttons it would become 3, the last button's
    // index.
    return widgetIndex < 0 ? -1 : int(m_buttons.size()) + widgetIndex;
}

QAccessibleInterface *FrameWidgetAccessible::childAt(int x, int y) const
{
    for (QAccessible::Id id : m_buttons) {
        QAccessibleInterface *button = QAccessible::accessibleInterface(id);
        if (button && button->rect().contains(x, y))
            return button;
    }
    return QAccessibleWidget::childAt(x, y);
}

void FrameWidgetAccessible::buttonRenamed(FrameWidget *frame, Button button)
{
    // With no assistive tool listening, the query below would create interfaces for nobody.
    if (!QAccessible::isActive())
        return;
    const auto *frameInterface = dynamic_cast<FrameWidgetAccessible *>(QAccessible::queryAccessibleInterface(frame));
    if (!frameInterface)
        return;
    const auto &shown = frameInterface->m_shown;
    const auto at = std::find(shown.begin(), shown.end(), button);
    // A button the frame does not show, such as Maximize on a roll-up frame, has no child to
    // announce.
    if (at == shown.end())
        return;
    QAccessibleInterface *buttonInterface =
        QAccessible::accessibleInterface(frameInterface->m_buttons[std::size_t(at - shown.begin())]);
    if (!buttonInterface)
        return;
    QAccessibleEvent event(buttonInterface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
