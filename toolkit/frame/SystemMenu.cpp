// SPDX-License-Identifier: MIT
#include "toolkit/frame/SystemMenu.h"

#include "toolkit/look/SkinMenuStyle.h"

// Offers the window commands that fit the state passed to rebuild, and only emits a signal for the
// chosen one, leaving the action to whoever is connected. The menu carries its own SkinMenuStyle,
// which setSkinData finds again through style().
SystemMenu::SystemMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("systemMenu"));
    auto *style = new SkinMenuStyle(this);
    setStyle(style);
}

void SystemMenu::setSkinData(TbsSkinData *skinData)
{
    if (auto *menuStyle = qobject_cast<SkinMenuStyle *>(style()))
        menuStyle->setSkinData(skinData);
}

void SystemMenu::rebuild(Qt::WindowStates windowState, bool rolledUp, bool maximizable)
{
    clear();
    const bool minimized = windowState & Qt::WindowMinimized;
    const bool maximized = windowState & Qt::WindowMaximized;
    if (maximizable && maximized)
        addAction(tr("&Restore"), this, &SystemMenu::restoreRequested);
    if (!minimized)
        addAction(tr("Mi&nimize"), this, &SystemMenu::minimizeRequested);
    // The maximizable case comes first, so rolledUp is ignored there. A maximised window that is
    // not minimised gets Restore, Minimize and Close.
    if (maximizable) {
        if (!maximized)
            addAction(tr("Ma&ximize"), this, &SystemMenu::maximizeRequested);
    } else if (rolledUp) {
        addAction(tr("&Restore"), this, &SystemMenu::restoreRequested);
    } else {
        addAction(tr("Ro&llUp"), this, &SystemMenu::rollUpRequested);
    }
    addSeparator();
    // Alt+F4 itself is a window shortcut; the menu only shows it.
    addAction(tr("&Close") + QLatin1Char('\t') + tr("Alt+F4"), this, &SystemMenu::closeRequested);
}
