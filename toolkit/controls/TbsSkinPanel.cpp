// SPDX-License-Identifier: MIT
#include "toolkit/controls/TbsSkinPanel.h"

#include "toolkit/look/TbsSkinData.h"

#include <QPainter>

TbsSkinPanel::TbsSkinPanel(QWidget *parent) : QWidget(parent)
{
    // The look paints every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TbsSkinPanel::setSkinData(TbsSkinData *skinData)
{
    TbsSkinData::attach(m_skinData, skinData, this, qOverload<>(&QWidget::update));
}

void TbsSkinPanel::setBorder(Border border)
{
    m_border = border;
    update();
}

void TbsSkinPanel::paintEvent(QPaintEvent *)
{
    const SkinLook &look = TbsSkinData::lookOf(m_skinData);
    QPainter painter(this);
    look.drawPanel(painter, rect(), m_border);
}
