// SPDX-License-Identifier: MIT
#include "toolkit/selector/TbsSkinComboBoxAccessible.h"

#include "toolkit/base/QueuedPress.h"
#include "toolkit/selector/TbsSkinComboBox.h"

#include <QAbstractItemView>

// Answers assistive tools for a TbsSkinComboBox, which installs this interface from its
// constructor and raises the value and text events from announce(). Name, value and state are
// worked out from the widget at each request, so they match what it holds at that moment. Requests
// to open or close the list pass opensList() first and then act on the selector itself.
TbsSkinComboBoxAccessible::TbsSkinComboBoxAccessible(TbsSkinComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void *TbsSkinComboBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The base class offers no text interface, so this cast is what lets tools read the shown text
    // as text.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TbsSkinComboBoxAccessible::text(QAccessible::Text t) const
{
    // The value is there even with no row chosen: after setText("A") on an unchosen box the value
    // is "A" while shownText() is empty.
    if (t == QAccessible::Value)
        return box()->text();
    if (t == QAccessible::Name && !box()->shownText().isEmpty())
        return box()->shownText();
    return QAccessibleWidget::text(t);
}

QString TbsSkinComboBoxAccessible::shownText() const
{
    return box()->shownText();
}

// The text has no character positions to offer: the empty rectangle here and the -1 from
// offsetAtPoint() say so.
QRect TbsSkinComboBoxAccessible::characterRect(int) const
{
    return QRect();
}

int TbsSkinComboBoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QAccessible::State TbsSkinComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // A child widget counts as visible only while its parents are shown, so this follows the
    // popup.
    s.expanded = box()->view()->isVisible();
    return s;
}

int TbsSkinComboBoxAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *TbsSkinComboBoxAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int TbsSkinComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == box()->view() ? 0 : -1;
}

bool TbsSkinComboBoxAccessible::opensList(const QString &actionName) const
{
    return box()->isEnabled() && (actionName == showMenuAction() || actionName == pressAction());
}

QStringList TbsSkinComboBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->isEnabled())
        names = QStringList{showMenuAction(), pressAction()} + names;
    return names;
}

QString TbsSkinComboBoxAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return TbsSkinComboBox::tr("Opens or closes the list");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void TbsSkinComboBoxAccessible::doAction(const QString &actionName)
{
    // Other actions, and both list actions on a disabled box, go to the base class.
    if (!opensList(actionName)) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    TbsSkinComboBox *selector = box();
    queuePress(selector, [selector] {
        // Visibility is read when the press runs, not when it was asked for, so the toggle acts on
        // the list's state at that time.
        if (selector->view()->isVisible())
            selector->hidePopup();
        else
            selector->showPopup();
    });
}

TbsSkinComboBox *TbsSkinComboBoxAccessible::box() const
{
    // The cast holds because the constructor takes nothing but a TbsSkinComboBox.
    return static_cast<TbsSkinComboBox *>(widget());
}
