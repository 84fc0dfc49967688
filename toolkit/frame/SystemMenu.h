// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>
#include <QPointer>

class TbsSkinData;

// The skinned system menu of a framed window. Its entries depend on the
// window's state, so they are rebuilt each time it opens; each one only
// appears when it applies.
class SystemMenu : public QMenu
{
    Q_OBJECT
public:
    explicit SystemMenu(QWidget *parent);

    void setSkinData(TbsSkinData *skinData);
    // A window that can roll up offers roll-up; one that can be maximised
    // offers maximise and restore instead.
    void rebuild(Qt::WindowStates windowState, bool rolledUp, bool maximizable);

signals:
    void minimizeRequested();
    void restoreRequested();
    void rollUpRequested();
    void maximizeRequested();
    void closeRequested();
};
