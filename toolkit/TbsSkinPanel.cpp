// SPDX-License-Identifier: MIT
#include "toolkit/TbsSkinPanel.h"

#include "toolkit/TbsCompressedStoredSkin.h" // TbsSkinData.h needs it complete
#include "toolkit/TbsSkinData.h"

#include <QPainter>

TbsSkinPanel::TbsSkinPanel(QWidget *parent) : QWidget(parent)
{
    // The look paints every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TbsSkinPanel::setSkinData(TbsSkinData *skinData)
{
    if (m_skinData)
        disconnect(m_skinData, nullptr, this, nullptr);
    m_skinData = skinData;
    if (skinData)
        connect(skinData, &TbsSkinData::lookChanged, this, qOverload<>(&QWidget::update));
    update();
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
