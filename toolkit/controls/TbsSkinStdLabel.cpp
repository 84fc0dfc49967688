// SPDX-License-Identifier: MIT
#include "toolkit/controls/TbsSkinStdLabel.h"

#include "toolkit/look/TbsSkinData.h"

// Shows plain text from the top left on its parent's background, and recolours only its palette's
// text role, first at construction and later through the followLook callback handed to
// TbsSkinData::attach.
TbsSkinStdLabel::TbsSkinStdLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    followLook();
}

void TbsSkinStdLabel::setSkinData(TbsSkinData *skinData)
{
    TbsSkinData::attach(m_skinData, skinData, this, &TbsSkinStdLabel::followLook);
}

void TbsSkinStdLabel::followLook()
{
    const SkinLook &look = TbsSkinData::lookOf(m_skinData);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, look.windowTextColor());
    setPalette(p);
}
