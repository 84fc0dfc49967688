// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLook.h"

#include <QPointer>
#include <QWidget>

class TbsSkinData;

// A skinned panel: a container drawn with the look. Its caption is never
// drawn, and its border lies inside its bounds, so its client size is its size.
class TbsSkinPanel : public QWidget
{
    Q_OBJECT
public:
    using Border = SkinLook::PanelBorder;

    explicit TbsSkinPanel(QWidget *parent = nullptr);

    void setSkinData(TbsSkinData *skinData);
    void setBorder(Border border);
    Border border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<TbsSkinData> m_skinData;
    Border m_border = Border::Frame;
};
