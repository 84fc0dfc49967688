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
    void rebuild(bool minimized, bool rolledUp);

signals:
    void minimizeRequested();
    void restoreRequested();
    void rollUpRequested();
    void closeRequested();
};
