// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPointer>

class TbsSkinData;

// A skinned label: transparent, its text in the look's window-text colour.
class TbsSkinStdLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TbsSkinStdLabel(QWidget *parent = nullptr);

    void setSkinData(TbsSkinData *skinData);

private:
    void followLook();

    QPointer<TbsSkinData> m_skinData;
};
